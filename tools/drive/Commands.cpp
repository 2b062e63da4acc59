/*
 * Runs the driver's text commands, one line at a time. execute() wraps the line in a Call, looks
 * its first word up in the table and lets that command read its remaining words. Commands act
 * through the Driver and may fill in the answer. They report failure by throwing, which execute()
 * turns into an answer, so a bad line does not end the session.
 */
#include "tools/drive/Commands.h"

#include <sstream>

#include "tools/drive/Enter.h"
#include "tools/drive/Player.h"
#include "tools/drive/Preview.h"
#include "tools/drive/Reports.h"

namespace glim::drive {
namespace {

// One command being run: the words after its name, and its answer.
struct Call {
    Driver& driver;
    // One read position serves the whole command, so words must be taken in the order in which
    // they are written.
    std::istringstream words;
    Json answer = Json::object();

    template <class T>
    T take(const char* what) {
        T value;
        if (!(words >> value)) throw std::runtime_error(std::string("expected ") + what);
        return value;
    }
    std::string word() { return take<std::string>("a name"); }
    // Braces evaluate from left to right, so X is read before Y; the arguments of an ordinary call
    // would have no such order.
    Vec2 point() { return {take<double>("X Y"), take<double>("X Y")}; }
    Seconds seconds() { return Seconds(take<double>("seconds")); }
    // The fallback serves only when nothing is left; a word that is no number still throws.
    Seconds seconds(Seconds fallback) { return (words >> std::ws).eof() ? fallback : seconds(); }
    // Keeps the spaces inside the text, and gives an empty string when nothing is left.
    std::string rest() {
        std::string text;
        std::getline(words >> std::ws, text);
        return text;
    }
};

void until(Call& call) {
    const std::string name = call.word();
    call.driver.until(name, call.seconds(60s));
}

// A name may begin with a digit, so it is the second word that makes it a point.
void tap(Call& call) {
    const std::string target = call.rest();
    Vec2 point;
    std::istringstream words(target);
    // "120 80" is a point. "7 up" reads 7, fails on "up", and so is looked up whole as a name.
    words >> point.x >> point.y ? call.driver.tap(point) : call.driver.tap(target);
}

void expect(Call& call) {
    const Json state = describeState(call.driver);
    const std::string field = call.word(), value = call.word();
    // A value that names a state field stands for that field's content, so two fields can be
    // compared. Otherwise it is read as JSON, and failing that as a plain string: true is a
    // boolean, while a bare word needs no quotes.
    const Json wanted = state.has(value) ? state[value] : Json::parse(value).value_or(Json(value));
    if (state[field] != wanted)
        throw std::runtime_error(field + " is " + state[field].dump() + ", not " + wanted.dump());
}

void showPreview(Call& call) {
    // Taken in a statement of its own, because the name must be read before rest() consumes the
    // line.
    const std::string name = call.word();
    preview(name, call.rest());
    call.driver.frame();
}

void setDrawing(Call& call) {
    const std::string mode = call.word();
    if (mode != "on" && mode != "off") throw std::runtime_error("expected on or off");
    call.driver.drawEveryFrame(mode == "on");
}

const std::map<std::string_view, void (*)(Call&)> commands = {
    {"wait", [](Call& call) { call.driver.wait(call.seconds()); }},
    {"until", until},
    {"tap", tap},
    {"press", [](Call& call) { call.driver.press(call.point()); }},
    {"move", [](Call& call) { call.driver.move(call.point()); }},
    {"release", [](Call& call) { call.driver.release(call.point()); }},
    {"type", [](Call& call) { call.driver.type(call.rest() + '\n'); }},
    {"text", [](Call& call) { call.answer.set("text", call.driver.text(call.word())); }},
    {"tree", [](Call& call) { call.answer = describeTree(); }},
    {"state", [](Call& call) { call.answer = describeState(call.driver); }},
    {"expect", expect},
    {"stats", [](Call& call) { call.answer = takeStats(call.driver); }},
    {"shot", [](Call& call) { call.driver.shot(call.rest()); }},
    {"settle", [](Call& call) { settle(call.driver, call.seconds(600s)); }},
    {"draw", setDrawing},
    {"preview", showPreview},
    {"themes", [](Call& call) { call.answer.set("themes", call.driver.server().themes()); }},
    {"scenarios", [](Call& call) { call.answer.set("scenarios", call.driver.server().scenarios()); }},
    {"enter", [](Call& call) { enter(call.driver, call.take<int>("a theme")); }},
    {"force", [](Call& call) { call.driver.force(call.word()); }},
    {"drop", [](Call& call) { call.driver.server().dropConnections(); }},
};

}  // namespace

Json execute(Driver& driver, const std::string& line) {
    try {
        // Built inside the try, so an empty line is answered with an error too.
        Call call{driver, std::istringstream(line)};
        const std::string name = call.word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::runtime_error("no command is called " + name);
        command->second(call);
        // Set last, because some commands replace the whole answer.
        return call.answer.set("ok", true);
    } catch (const std::exception& error) {
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace glim::drive
