// The global surface modes, one row each, in the order in which the controller keeps them and registers their
// listeners. Everything that names a mode follows from its row:
//
//     the 'SETV' token      SSetGlobal<Name>Token                  (TQV4_GlobalTokens.h)
//     the 'CURV' echo       SGlobal<Name>HasChangedToken           (TQV4_GlobalTokens.h)
//     the echo's listener   TQV4_Global<Name>HasChangedListener    (TQV4_GlobalEchoListeners.h)
//     the stored value      GlobalModes::<Name>, with its start    (TQV4_Controller.h)
//     the getter            GetGlobal<Name>                        (TQV4_Controller.h)
//     the setter            SetGlobal<Name>                        (TQV4_Controller.h and .cpp)
//     the 'SETV' listener   calls the setter on every unit         (TQV4_Controller.cpp)
//     the session's end     puts a session-bound mode back         (TQV4_Controller.cpp)
//
// A row's kind says how much of it the table writes:
//
//     PLAIN       (Name, id, 'SETV' field, stored as, start, life, read as, set from): the setter stores a
//                 change and echoes it; an unchanged value sends nothing.
//     QUIET       the same columns: the setter stores the value and never echoes; the mode has no 'CURV'.
//     OWN_SETTER  the same columns: the controller writes the setter, which does more than store and echo.
//     OWN_STATE   (Name, id, ('SETV' fields), stored as, start, life, ('CURV' fields)): the controller writes the
//                 getters and the setter, for a mode of several values or with a setter of its own form. Its state
//                 is one type of the controller's, kept and compared whole.
//
// Each use expands TQV4_GLOBAL_MODES with one macro for each kind; the columns before the kind's own ones are the
// same in all four, so that a use that needs only those can pass one macro four times. `life` is kSession for a
// mode that a closing session puts back to its start, quietly, and kLasting for one that stays.
#pragma once

enum class GlobalModeLife : bool { kLasting, kSession };

// The fields of a token, as written in a row: `TQV4_GLOBAL_FIELDS (std::uint8_t, std::int16_t)` gives
// `, std::uint8_t, std::int16_t`, and `TQV4_GLOBAL_FIELDS ()` nothing.
#define TQV4_GLOBAL_FIELDS(...) __VA_OPT__(, ) __VA_ARGS__

// clang-format off
#define TQV4_GLOBAL_MODES(PLAIN, QUIET, OWN_SETTER, OWN_STATE)                                                         \
    PLAIN(ChannelStripMode, "QNGM", std::int16_t, std::uint32_t, 0, kSession, ChannelStripMode, std::int32_t)          \
    PLAIN(FaderFlipRow, "QNFR", std::int16_t, std::int16_t, GlobalLimits::kNoRow, kLasting, std::int16_t,              \
          std::int16_t)                                                                                                \
    PLAIN(FaderFlopRow, "QNFF", std::int16_t, std::int16_t, GlobalLimits::kNoRow, kLasting, std::int16_t,              \
          std::int16_t)                                                                                                \
    PLAIN(FaderScribbleDisplayMode, "QNGS", std::int16_t, std::uint32_t, 0, kLasting, std::uint32_t, std::int32_t)     \
    PLAIN(ControlScribbleDisplayMode, "QNCN", std::int16_t, std::uint32_t, 0, kLasting, std::uint32_t, std::int32_t)   \
    PLAIN(MutePrePostMode, "QNGP", std::int16_t, std::uint32_t, 0, kLasting, std::uint32_t, std::int32_t)              \
    PLAIN(SelectMode, "QNGF", std::int16_t, std::uint32_t, 1, kLasting, std::uint32_t, std::int32_t)                   \
    OWN_STATE(SwitchDown, "QNSD", (std::int16_t, std::int16_t), std::uint64_t, 0, kSession, (std::int16_t))            \
    OWN_STATE(SuperfaderMode, "QNSF", (std::int16_t, std::uint8_t), std::uint32_t, 0, kSession, (std::uint8_t))        \
    QUIET(SuperfaderLastGroupMode, "QNLG", std::int16_t, std::uint32_t, 4, kSession, SuperfaderMode, std::int32_t)     \
    OWN_SETTER(SuperfaderGroupEnableMode, "BSGA", std::uint8_t, std::uint8_t, 0, kSession, bool, bool)                 \
    PLAIN(SuperfaderGroupAssignMode, "QNGG", std::uint8_t, std::uint8_t, 0, kSession, bool, bool)                      \
    PLAIN(SuperfaderCustomGroupAssignMode, "QNCG", std::uint8_t, std::uint8_t, 0, kSession, bool, bool)                \
    OWN_SETTER(SuperfaderGroupIndex, "QNKG", std::int16_t, std::int16_t, 0, kSession, std::int16_t, std::int16_t)      \
    PLAIN(SuperfaderGroupRange, "QNGR", std::int16_t, std::uint32_t, 0, kLasting, std::uint32_t, std::int32_t)         \
    PLAIN(SuperfaderCustomGroupIndex, "QNCB", std::int16_t, std::int16_t, 0, kSession, std::int16_t, std::int16_t)     \
    PLAIN(SuperfaderMaxBankSize, "QNSS", std::int16_t, std::int16_t, 8, kLasting, std::int16_t, std::int16_t)          \
    OWN_STATE(SuperfaderPlugInState, "QNPS", (std::uint32_t, std::uint16_t, SuperfaderPlugInMapBlock), PlugInState,    \
              {}, kLasting, ())                                                                                        \
    OWN_STATE(SuperfaderPlugInMapAssignMode, "QNMM", (std::uint8_t, std::int16_t), PlugInMapAssign, {}, kLasting, ())  \
    PLAIN(SelectionCounterMode, "QNCT", std::int16_t, std::uint32_t, 0, kLasting, std::uint32_t, std::int32_t)         \
    /* Only its active flag goes back with the session: ResetSessionModes. */                                          \
    OWN_STATE(JoystickCustomAssignMode, "QNGJ", (std::uint8_t, std::uint8_t, std::int32_t), JoystickAssign, {},        \
              kLasting, ())                                                                                            \
    PLAIN(PIAutoEnableMode, "QNGA", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                               \
    PLAIN(SafeEnableMode, "QNSX", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                                 \
    PLAIN(MainBankJustification, "QNBJ", std::int32_t, std::uint32_t, 1, kLasting, Justification, std::int32_t)        \
    PLAIN(FadersOffMode, "QNFO", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                                  \
    OWN_SETTER(RotaryMode, "QNRM", std::int16_t, std::uint32_t, 0, kLasting, RotaryMode, std::int32_t)                 \
    OWN_SETTER(RotaryVelocitySpeed, "QNRS", std::int16_t, std::uint32_t, 1, kLasting, std::uint32_t, std::int32_t)     \
    OWN_STATE(SFPISetupMode, "QNSU", (std::uint8_t, std::int16_t, std::uint8_t), SetupMode, {}, kLasting, ())          \
    PLAIN(LatchChannelSelects, "QNLS", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                            \
    PLAIN(BottomJustifySendsInserts, "QNBS", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                      \
    PLAIN(PanOnBottomEncoder, "QNPB", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                             \
    PLAIN(SupressAppTargeting, "QNSA", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                            \
    PLAIN(ChannelStripSendMeters, "QNCZ", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                         \
    PLAIN(ChannelStripInsertMeters, "QNCI", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                       \
    PLAIN(OpenWindowsFromChannelStrip, "QNOW", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                    \
    PLAIN(PendingSaveMode, "QNSV", std::uint8_t, std::uint8_t, 0, kLasting, bool, bool)                                \
    /* The two bullseye owners are only set from outside the library. */                                               \
    PLAIN(PlugInWindowBullseyeOwner, "QNLW", std::int16_t, std::int16_t, 0, kLasting, std::int16_t, std::int16_t)      \
    PLAIN(PannerWindowBullseyeOwner, "QNPW", std::int16_t, std::int16_t, 0, kLasting, std::int16_t, std::int16_t)      \
    /* The group index goes in 32 bits here and in 16 bits in the custom-group token; both ends agree. */              \
    OWN_STATE(SuperfaderGroupMapMode, "BAGM", (std::int32_t, std::int16_t, std::int16_t), GroupMap, {}, kSession, ())  \
    PLAIN(SuperfaderGroupMapAssignMode, "BAGA", std::uint8_t, std::uint8_t, 0, kSession, bool, bool)                   \
    OWN_STATE(SuperfaderCustomGroupMapMode, "QNXM", (std::int16_t, std::int16_t, std::int16_t), CustomGroupMap, {},    \
              kSession, ())                                                                                            \
    PLAIN(SuperfaderCustomGroupMapAssignMode, "QNXZ", std::uint8_t, std::uint8_t, 0, kSession, bool, bool)             \
    PLAIN(CenterSectionMeterMode, "BMMM", std::int16_t, std::uint32_t, 0, kLasting, std::uint32_t, std::int32_t)       \
    PLAIN(SuperfaderBankBoundaryJustification, "BSFJ", std::int16_t, std::uint32_t, 2, kLasting, Justification,        \
          std::int32_t)
// clang-format on
