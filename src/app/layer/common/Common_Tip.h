// The message dialog: a caption, a text, OK and close. Either button runs its callback, then closes it.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class Common_Tip : public Window {
public:
    Common_Tip();
    Common_Tip(std::string caption, std::string content);

    void setCaption(std::string text) { layout().label("caption_label").setText(std::move(text)); }
    void setContent(std::string text) { layout().label("content_label").setText(std::move(text)); }
    void setConfirmCallBack(std::function<void()> call) { confirmCallback_ = {*this, std::move(call)}; }
    void setCancleCallBack(std::function<void()> call) { cancleCallback_ = {*this, std::move(call)}; }

private:
    void close(const Callback<>& call);

    Callback<> confirmCallback_;
    Callback<> cancleCallback_;
};

}  // namespace glim
