// Which layers bind nothing of their own.
#include "keymap_fixtures.h"
#include "model/records/keymap.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using testing_support::keyA;
using testing_support::momentaryLayer1;
using testing_support::unknownKind;

const BehaviorRaw transparent{23, 0, 0, 0};
const BehaviorRaw none{14, 0, 0, 0};

struct BlankCase {
    const char* name;
    std::vector<BehaviorRaw> bindings;
    bool blank;
};

class BlankLayer : public ::testing::TestWithParam<BlankCase> {};

TEST_P(BlankLayer, OnlyTransparentNoneAndEmptySlotsAreBlank) {
    EXPECT_EQ(isBlankLayer(GetParam().bindings), GetParam().blank);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlankLayer,
    ::testing::Values(BlankCase{"allTransparent", std::vector<BehaviorRaw>(108, transparent), true},
                      BlankCase{
                          "mixOfTransparentNoneAndEmpty", {transparent, none, undefinedBehaviorRaw}, true},
                      BlankCase{"noSlots", {}, true},
                      BlankCase{"oneKeyAmongTransparent", {transparent, keyA, transparent}, false},
                      // A layer key is a binding of its own even when it only switches layers.
                      BlankCase{"layerKey", {none, momentaryLayer1}, false},
                      // An id the tool does not know may still do something on the keyboard.
                      BlankCase{"unknownKind", {transparent, unknownKind}, false}),
    [](const ::testing::TestParamInfo<BlankCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ruzedor::model
