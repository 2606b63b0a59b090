/*
 * Checks how dotted names such as "strip17.fader.mute" turn into a unit number and a component ID,
 * and which message a wrong name brings. The resolver works from two layouts, one for the center
 * section and one shared by the packs, and a pack count that sets how many strips and packs exist.
 * Most tests use the small test layouts; the last one uses the platform's own.
 */
#include "TestUnitFactory.h"

#include "desk/ElementResolver.h"

#include <gtest/gtest.h>

namespace {

using desk::ElementResolver;

class ElementResolverTest : public testing::Test {
protected:
    // The two layouts must stay above the resolver, since members are initialized in the order of
    // declaration and it is built from them.
    TSRX_ResourceMap center = testunit::TestCenterLayout();
    TSRX_ResourceMap pack = testunit::TestPackLayout();
    ElementResolver resolver{center, pack, 2};
};

TEST_F(ElementResolverTest, FindsElementsByNameAndByIndex) {
    struct Case {
        const char* text;
        std::size_t unit;
        TSRX_ComponentID id;
        const char* name;
    };
    // Strip n sits on unit (n - 1) / 16 + 1 at index (n - 1) % 16: strip 17 gives unit 2, index 0,
    // and strip 32 gives unit 2, index 15. A number as the element counts within its section, so
    // "global2.0" is component 44, not 0, and the result still carries the element's name.
    const Case cases[] = {
        {"transport.play", 0, {36, 0}, "play"},   {"transport.3", 0, {36, 3}, "jog"},
        {"global1.escape", 0, {0, 44}, "escape"}, {"global2.0", 0, {1, 44}, "escape"},
        {"focus.fader.mute", 0, {18, 0}, "mute"}, {"strip1.fader.fader", 1, {0, 1}, "fader"},
        {"strip16.fader.2", 1, {15, 2}, "name"},  {"strip17.fader.mute", 2, {0, 0}, "mute"},
        {"strip32.fader.pan", 2, {15, 3}, "pan"}, {"pack1.keys.shift", 1, {16, 0}, "shift"},
        {"pack2.keys.3", 2, {16, 3}, "option"},   {"pack2.meters.bridge", 2, {17, 0}, "bridge"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto element = resolver.Resolve(c.text, error);
        // Stops the test on a failure, because the checks below read through `element`.
        ASSERT_TRUE(element) << c.text << ": " << error;
        EXPECT_EQ(element->unit, c.unit) << c.text;
        EXPECT_EQ(element->id, c.id) << c.text;
        EXPECT_EQ(element->name, c.name) << c.text;
    }
}

TEST_F(ElementResolverTest, SaysWhatIsWrongWithAName) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The upper limits follow from the two packs, which give 32 strips. A section is known only
    // where it belongs: "fader" is fine on a strip but not on a pack, and "keys" needs a pack
    // before it.
    const Case cases[] = {
        {"transport", "expected SECTION.ELEMENT"},
        {"mixer.play", "unknown section 'mixer'"},
        {"transport.record", "'transport' has no element 'record' (it has: play stop counter jog time)"},
        {"transport.5", "'transport' has elements 0 to 4, not 5"},
        {"strip33.fader.mute", "there is no strip33: the desk has strips 1 to 32"},
        {"strip0.fader.mute", "there is no strip0"},
        {"strip1.edit.mute", "a strip has no section 'edit'"},
        {"strip1.fader", "'strip1.fader' names a section; which element of it?"},
        {"pack3.keys.shift", "there is no pack3: the desk has 2 packs"},
        {"pack1.fader.mute", "a pack has no section 'fader'"},
        {"global3.escape", "there is no global3"},
        {"focus.keys.shift", "the center section has no strip section 'keys'"},
        {"keys.shift", "unknown section 'keys'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(resolver.Resolve(c.text, error)) << c.text;
        // Looks for a part of the message, so the text around it may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

TEST_F(ElementResolverTest, NamesUnits) {
    std::string error;
    EXPECT_EQ(resolver.ResolveUnit("center", error), 0u);
    EXPECT_EQ(resolver.ResolveUnit("pack2", error), 2u);
    EXPECT_FALSE(resolver.ResolveUnit("pack3", error));
    EXPECT_FALSE(resolver.ResolveUnit("strip1", error));
    EXPECT_EQ(ElementResolver::UnitName(0), "center");
    // UnitName turns a number into a name without asking a resolver, so pack3 is named even though
    // this desk has two packs.
    EXPECT_EQ(ElementResolver::UnitName(3), "pack3");
}

TEST(ElementResolverLayout, ThePlatformLayoutNamesThePackKeys) {
    const ElementResolver resolver(TSRX_ResourceMap::ForUnit(kSRX_CenterSection),
                                   TSRX_ResourceMap::ForUnit(kSRX_FaderPack), 8);
    std::string error;
    const auto option = resolver.Resolve("pack8.keys.option", error);
    ASSERT_TRUE(option) << error;
    EXPECT_EQ(option->unit, 8u);
    EXPECT_TRUE(resolver.Resolve("pack1.meters.0", error)) << error;
}

} // namespace
