#include "model/TallvikError.h"

#include <gtest/gtest.h>

using namespace tallvik;

namespace {

[[gnu::noinline]] void ThrowFromDeepInside(int depth) {
    if (depth == 0) {
        throw TConvertError("'x' is not a valid integer value");
    }
    ThrowFromDeepInside(depth - 1);
    asm volatile(""); // keeps the recursion from becoming a loop
}

} // namespace

TEST(TallvikError, RecordsTheCallStackWhereItIsThrown) {
    try {
        ThrowFromDeepInside(30);
        FAIL() << "no error";
    } catch (const TallvikError& e) {
        std::vector<std::string> stack = e.CallStack();
        ASSERT_EQ(stack.size(), 20u); // the report shows at most 20 lines
        // The innermost line is where it was thrown, not the error's own constructor.
        EXPECT_NE(stack[0].find("ThrowFromDeepInside"), std::string::npos) << stack[0];
        EXPECT_NE(stack[0].find("TallvikErrorTest.cpp"), std::string::npos) << stack[0];
        EXPECT_EQ(e.CallStack(3).size(), 3u);
    }
}
