#include "runtime/base/console.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// What a damaged file holds reaches the console only as text that can neither break the line nor steer a terminal.
TEST(Console, ShowsEveryByteThatIsNoPrintableTextAsItsNumber) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"saved.data: [{\"a\": 1}]", "saved.data: [{\"a\": 1}]"},
        {"Ölwechsel ♥ 🚗", "Ölwechsel ♥ 🚗"},
        {"a\nb\r\tc", "a\\x0ab\\x0d\\x09c"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"\xc2\x9b[31m", "\\xc2\\x9b[31m"},                       // a control character beyond ASCII
        {"\xff\xfe[", "\\xff\\xfe["},                             // no UTF-8 at all
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},  // an overlong slash and a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},             // past the last code point
        {"cut \xe2\x99", "cut \\xe2\\x99"},
        {std::string_view("zero\0", 5), "zero\\x00"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown) << text;
}

}  // namespace
}  // namespace tw
