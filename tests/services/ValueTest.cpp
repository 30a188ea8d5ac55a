/*
 * Checks the two ways of reading a Value: As() demands the right type and a finite number, while
 * the readers of a Table convert through text and fall back on a default. Stream reads in the
 * strict way, item by item.
 */
#include "services/Value.h"

#include <gtest/gtest.h>

#include <limits>

#include "services/rooms/Stream.h"

namespace {

using namespace services;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

TEST(Value, CheckedReadersRejectOtherTypesAndNumbersThatAreNotFinite) {
    EXPECT_EQ(Value(3).As<float>(), 3.0f);
    EXPECT_FALSE(Value(3.0f).As<int>());
    EXPECT_FALSE(Value("3").As<float>());
    EXPECT_FALSE(Value(1).As<bool>());
    // 2^40 doesn't fit an int, just as 1e300 below exceeds a float; both are refused rather than
    // cut down.
    EXPECT_FALSE(Value(std::int64_t{1} << 40).As<int>());
    EXPECT_FALSE(Value(notANumber).As<float>());
    EXPECT_FALSE(Value(1e300).As<float>());
    EXPECT_FALSE(Value(engine::Vec3(0, notANumber, 0)).As<engine::Vec3>());
    EXPECT_FALSE(Value(Table{{"inner", Table{{"n", notANumber}}}}).As<Table>());
}

TEST(Value, TolerantReadersGoThroughTheTextForm) {
    const Table record{
        {"count", 5.0f}, {"secs", 61.2f}, {"text", "12"}, {"word", "many"}, {"when", Timestamp{1'614'953'229'050}}};
    EXPECT_EQ(record.Text("count"), "5");
    EXPECT_EQ(record.Text("secs"), "61.2");
    EXPECT_EQ(record.Text("when"), "2021-03-05T14:07:09.050Z");
    EXPECT_EQ(record.Int("count"), 5);
    // The text "61.2" isn't a whole number, so the default is returned instead of a rounded 61,
    // whereas 5.0 has the text "5" and passes.
    EXPECT_EQ(record.Int("secs", -1), -1);
    EXPECT_EQ(record.Float("text"), 12);
    EXPECT_EQ(record.Float("word", -1), -1);
    EXPECT_EQ(record.Text("absent", "good"), "good");
}

TEST(Stream, AReadEndsAtTheFirstWrongItemAndKeepsThoseBefore) {
    Stream stream({1.5f, "wrong", 7});
    float first = 0;
    float second = -1;
    int third = -1;
    EXPECT_FALSE(stream.Serialize(first, second, third));
    // The 7 would have fitted an int, but reading stopped at the item before it, so third keeps
    // its -1.
    EXPECT_EQ(std::tuple(first, second, third), std::tuple(1.5f, -1.0f, -1));
    EXPECT_FALSE(Stream(std::vector<Value>{}).Serialize(first));
}

}  // namespace
