/*
 * Reads a product from its JSON record and picks numbers out of its id.
 */
#include "app/layer/shop/Product.h"

#include <algorithm>
#include <charconv>

namespace glim {

Product Product::parse(const Json& record) {
    // A negative sendPercent becomes 0, which keeps the divisor in showStarterPack at 1 or more.
    return {record["productId"].text(),        ShopType{record["shopType"].integer(0)},
            record["price"].number(),          record["coin"].int64(0),
            record["pricePercent"].integer(0), std::max(record["sendPercent"].number(0), 0.0)};
}

// Fields are split by '_' and counted from 1. In "a_b_3_7" field 3 leaves "3_7", where parsing
// stops at the '_' and gives 3. A missing field, a word or a negative number gives 0.
int Product::idField(int number) const {
    std::string_view rest = productId;
    for (int field = 1; field < number; ++field) {
        const std::size_t end = rest.find('_');
        if (end == rest.npos) return 0;
        rest.remove_prefix(end + 1);
    }
    int value = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return std::max(value, 0);
}

}  // namespace glim
