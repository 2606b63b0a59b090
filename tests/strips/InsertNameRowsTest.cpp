// The insert-name view's rows as Vandra's audio drives them: a plug-in that clips shows its name in the clip colour.
#include "../banks/CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"

#include <string>

namespace {

class InsertNameRowsTest : public banks::CenterDesk {
protected:
    void SetUp() override {
        CenterDesk::SetUp();
        desk.Tap("strip1.edit.insert");
    }
    void Play(const std::string& script) {
        std::ostringstream errors;
        ASSERT_EQ(desk.PlayScript(script, "rows.desk", errors), 0) << errors.str();
    }
    // The colour code that a cell was last sent with.
    int ColourOf(const std::string& cell) {
        const desk::ElementState* state = desk.StateOf(cell);
        return state != nullptr && state->cell ? state->cell->attribute : -1;
    }
};

TEST_F(InsertNameRowsTest, APlugInThatClipsShowsItsNameInTheClipColourUntilTheClipIsCleared) {
    const int normal = ColourOf("strip1.control.display2");
    Play("value 1 insert 1 clip 1");
    const int clipped = ColourOf("strip1.control.display2");
    EXPECT_NE(clipped, normal) << "the row's cell, sent again in the clip colour";
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
    EXPECT_EQ(ColourOf("strip1.control.display1"), normal) << "the EQ does not clip";

    // A clip shows over the colour of the flop row too, and Switch Info's label of the key is no name of the insert.
    Broadcast(SSetGlobalFaderFlopRowToken(1));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Comp  \"");
    EXPECT_EQ(ColourOf("strip1.control.display6"), clipped);
    Broadcast(SSetGlobalFaderFlopRowToken(-1));
    Broadcast(SSetGlobalSwitchDownToken(0, 1));
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Bypass\"");
    EXPECT_EQ(ColourOf("strip1.control.display2"), normal);
    Broadcast(SSetGlobalSwitchDownToken(0, 0));
    EXPECT_EQ(ColourOf("strip1.control.display2"), clipped);

    desk.Tap("utility.clearclip");
    EXPECT_EQ(ColourOf("strip1.control.display2"), normal);
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
}

} // namespace
