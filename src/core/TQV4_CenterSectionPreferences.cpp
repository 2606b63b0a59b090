// The center section's preference records: the surface's lasting settings in the application preferences, and
// the focus track, the superfader's group state and the focus strip's saved states in the session preferences.
//
// Reading a record changes the global modes by broadcasting them, so that every unit takes the loaded value.
#include "core/TQV4_CenterSection.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/cask/FF_StreamHeaderReader.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_TypedInStream.h"
#include "platform/cask/Sys_TypedOutStream.h"

#include <algorithm>
#include <array>

namespace {
// Versions of the records in which fields first appeared.
enum AppVersion : std::int16_t {
    // Each value is the first record version that holds its fields, and the reader compares with
    // >=, so a version 3 record has the fields of 1, 2 and 3. The highest value matches
    // kAppPrefsVersion, which the writer puts in the header. A new field needs both raised, a
    // write at the end and a guarded read at the end.
    kAppBase = 1,
    kAppJustification = 2,
    kAppStripMeters = 3,
    kAppSwitchInfo = 4,
    kAppRotarySpeed = 5
};
// These gate the session fields in the same way, and the highest matches kSessionPrefsVersion. The
// order of the values is also the order in which the reader reaches the fields, except where a
// version changed the layout of the own states.
enum SessionVersion : std::int16_t {
    kSessionFocus = 1,
    kSessionSuperfaderMode = 2,
    kSessionOwnStates = 3,
    kSessionCustomGroup = 4,
    kSessionShortInsteadOfInstance = 5,
    kSessionCustomGroupMaps = 6,
    kSessionInstanceIds = 7,
    kSessionGroups = 8,
    kSessionAnnouncedStates = 9,
};

// The value starts at 0, so a read that stores nothing still gives a defined result.
std::int16_t ReadShort(Sys_TypedInStream& stream) {
    std::int16_t value = 0;
    stream.Read(&value);
    return value;
}

bool ReadBool(Sys_TypedInStream& stream) {
    bool value = false;
    stream.Read(&value);
    return value;
}

// The tokens carry an on/off mode as a number, while the record holds a bool.
std::uint8_t Flag(bool on) { return on ? 1 : 0; }

// Modes are held in 32 bits but recorded in 16, so only the low half is written: 0xFFFFFFFF goes
// out as -1. An argument of another integer type, such as int, is ambiguous between the two
// overloads and needs a cast.
void WriteShort(Sys_TypedOutStream& stream, std::uint32_t value) { stream.Write(static_cast<std::int16_t>(value)); }
void WriteShort(Sys_TypedOutStream& stream, std::int16_t value) { stream.Write(value); }

// A count of map entries as written; a negative one counts as none.
std::int16_t ReadCount(Sys_TypedInStream& stream) { return std::max<std::int16_t>(ReadShort(stream), 0); }
} // namespace

// The fields carry no names or tags. Their order and width here must match StreamInAppPreferences
// exactly, or each later field is read from the wrong place.
void TQV4_CenterSection::StreamOutAppPreferences(Sys_TypedOutStream& stream) {
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kAppPrefsVersion);
    WriteShort(stream, static_cast<std::uint32_t>(GetGlobalMainBankJustification()));
    WriteShort(stream, GetGlobalSuperfaderMaxBankSize());
    WriteShort(stream, static_cast<std::uint32_t>(GetGlobalRotaryMode()));
    stream.Write(GetGlobalLatchChannelSelects());
    stream.Write(GetGlobalBottomJustifySendsInserts());
    stream.Write(GetGlobalPanOnBottomEncoder());
    stream.Write(GetGlobalFadersOffMode());
    stream.Write(GetGlobalSupressAppTargeting());
    stream.Write(GetGlobalOpenWindowsFromChannelStrip());
    WriteShort(stream, GetGlobalFaderScribbleDisplayMode());
    WriteShort(stream, GetGlobalControlScribbleDisplayMode());
    WriteShort(stream, GetGlobalMutePrePostMode());
    WriteShort(stream, GetGlobalSelectMode());
    WriteShort(stream, GetGlobalSelectionCounterMode());
    WriteShort(stream, static_cast<std::uint32_t>(GetGlobalSuperfaderBankBoundaryJustification()));
    WriteShort(stream, GetGlobalCenterSectionMeterMode());
    stream.Write(GetGlobalChannelStripSendMeters());
    stream.Write(GetGlobalChannelStripInsertMeters());
    // Of all the global switches, this is the one whose state is recorded.
    stream.Write(IsGlobalSwitchDown(GlobalSwitch::SwitchInfo));
    WriteShort(stream, GetGlobalRotaryVelocitySpeed());
}

// Each block of fields is read only if the record's version has it. A version 1 record ends after
// the selection counter mode, and the later settings keep their present values.
void TQV4_CenterSection::StreamInAppPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    const std::int16_t version = record.GetVersion();
    if (version < kAppBase) return;
    // Some settings are taken here at once, before the broadcast, so that this unit holds them straight away.
    const std::int16_t justification = ReadShort(stream);
    SetGlobalMainBankJustification(justification);
    SendAllControllersToken(SSetGlobalMainBankJustificationToken(justification));
    // Read once into a local, because the setter and the token both need the value and a second
    // read would take the next field.
    const std::int16_t maxBankSize = ReadShort(stream);
    SetGlobalSuperfaderMaxBankSize(maxBankSize);
    SendAllControllersToken(SSetGlobalSuperfaderMaxBankSizeToken(maxBankSize));
    // Where the value is needed once, it is read inside the token's constructor. There is one read
    // to a statement, so the order of the statements is the order of the fields.
    SendAllControllersToken(SSetGlobalRotaryModeToken(ReadShort(stream)));
    SendAllControllersToken(SSetGlobalLatchChannelSelectsToken(Flag(ReadBool(stream))));
    const bool bottomJustify = ReadBool(stream);
    SetGlobalBottomJustifySendsInserts(bottomJustify);
    SendAllControllersToken(SSetGlobalBottomJustifySendsInsertsToken(Flag(bottomJustify)));
    const bool panOnBottom = ReadBool(stream);
    SetGlobalPanOnBottomEncoder(panOnBottom);
    SendAllControllersToken(SSetGlobalPanOnBottomEncoderToken(Flag(panOnBottom)));
    const bool fadersOff = ReadBool(stream);
    SetGlobalFadersOffMode(fadersOff);
    SendAllControllersToken(SSetGlobalFadersOffModeToken(Flag(fadersOff)));
    const bool supress = ReadBool(stream);
    SetGlobalSupressAppTargeting(supress);
    SendAllControllersToken(SSetGlobalSupressAppTargetingToken(Flag(supress)));
    const bool openWindows = ReadBool(stream);
    SetGlobalOpenWindowsFromChannelStrip(openWindows);
    SendAllControllersToken(SSetGlobalOpenWindowsFromChannelStripToken(Flag(openWindows)));
    SendAllControllersToken(SSetGlobalFaderScribbleDisplayModeToken(ReadShort(stream)));
    SendAllControllersToken(SSetGlobalControlScribbleDisplayModeToken(ReadShort(stream)));
    SendAllControllersToken(SSetGlobalMutePrePostModeToken(ReadShort(stream)));
    SendAllControllersToken(SSetGlobalSelectModeToken(ReadShort(stream)));
    SendAllControllersToken(SSetGlobalSelectionCounterModeToken(ReadShort(stream)));
    if (version >= kAppJustification) {
        SendAllControllersToken(SSetGlobalSuperfaderBankBoundaryJustificationToken(ReadShort(stream)));
        SendAllControllersToken(SSetGlobalCenterSectionMeterModeToken(ReadShort(stream)));
    }
    if (version >= kAppStripMeters) {
        SendAllControllersToken(SSetGlobalChannelStripSendMetersToken(Flag(ReadBool(stream))));
        SendAllControllersToken(SSetGlobalChannelStripInsertMetersToken(Flag(ReadBool(stream))));
    }
    // A latched switch-info key comes back latched; a released one is left as it is.
    if (version >= kAppSwitchInfo && ReadBool(stream))
        SendAllControllersToken(SSetGlobalSwitchDownToken(static_cast<std::int16_t>(GlobalSwitch::SwitchInfo), 1));
    // The switch-info flag before this field is consumed in every record that has it, set or not,
    // so the stream stands at the speed here.
    if (version >= kAppRotarySpeed) SendAllControllersToken(SSetGlobalRotaryVelocitySpeedToken(ReadShort(stream)));
}

void TQV4_CenterSection::StreamOutSessionPreferences(Sys_TypedOutStream& stream) {
    // What the focus strip shows now is what the session keeps of it, even where it shows a track as the main bank
    // left it; saving is no change of the session.
    StoreFocusStripState(kFocusStrip);
    FF_StreamHeaderWriter record(nullptr, stream, GetStreamID(), kSessionPrefsVersion);
    // The identifier is written as raw bytes with no length before it; the reader takes a block of
    // the same fixed size.
    stream.WriteBlock(mFocusTrack.GetBytes().data(), static_cast<std::int32_t>(Sys_Umid::kSize));
    WriteShort(stream, static_cast<std::uint32_t>(GetGlobalSuperfaderMode()));
    mOwnStates.Write(stream);
    WriteShort(stream, GetGlobalSuperfaderCustomGroupIndex());
    // The count goes ahead of the entries, so that a reader with another limit can still step over
    // all of them. ReadCount takes it as a short, so it has to be written as one.
    stream.Write(GlobalLimits::kCustomGroups);
    for (std::int16_t group = 0; group < GlobalLimits::kCustomGroups; ++group) {
        WriteShort(stream, GetGlobalSuperfaderCustomGroupMapMode(group));
        WriteShort(stream, GetGlobalSuperfaderCustomGroupMapFlipRow(group));
    }
    WriteShort(stream, GetGlobalSuperfaderGroupIndex());
    stream.Write(GlobalLimits::kGroups);
    for (std::int16_t group = 0; group < GlobalLimits::kGroups; ++group) {
        WriteShort(stream, GetGlobalSuperfaderGroupMapMode(group));
        WriteShort(stream, GetGlobalSuperfaderGroupMapFlipRow(group));
    }
    // This follows the group entries and belongs to the same version step as them, so it must stay
    // ahead of the announced states.
    WriteShort(stream, static_cast<std::uint32_t>(GetGlobalSuperfaderLastGroupMode()));
    mAnnouncedStates.Write(stream);
}

void TQV4_CenterSection::StreamInSessionPreferences(Sys_TypedInStream& stream) {
    FF_StreamHeaderReader record(nullptr, stream, GetStreamID(), FF_StreamHeaderReader::kUseExtendedTOC, false);
    const std::int16_t version = record.GetVersion();
    // Both maps are emptied whatever the version is, so a record too old to hold states leaves
    // none behind from an earlier session.
    mOwnStates.Clear();
    mAnnouncedStates.Clear();
    if (version >= kSessionFocus) {
        std::array<std::uint8_t, Sys_Umid::kSize> focus{};
        stream.ReadBlock(focus.data(), static_cast<std::int32_t>(focus.size()));
        mFocusTrack = Sys_Umid(focus); // taken when the session opens
    }
    // This mode is kept aside for GetSavedSuperfaderMode and is not broadcast here, unlike the
    // group settings below. The casts extend the sign, so a recorded -1 becomes 0xFFFFFFFF again,
    // as it was before WriteShort cut it.
    if (version >= kSessionSuperfaderMode)
        mSavedSuperfaderMode = static_cast<std::uint32_t>(static_cast<std::int32_t>(ReadShort(stream)));
    if (version >= kSessionOwnStates) {
        TQV4_SavedStripStates::EntryLayout layout;
        // The entry layout depends on the version: 3 and 4 have neither the short nor the instance
        // id, 5 and 6 have the short, and 7 onwards have the instance id. The keep flag is set
        // from 7 as well, so for version 6 the three fields are true, false, false and for version
        // 9 false, true, true.
        layout.shortBeforeSize = version == 5 || version == 6;
        layout.instanceId = version >= kSessionInstanceIds;
        layout.keep = version >= kSessionInstanceIds;
        mOwnStates.Read(stream, layout);
    }
    if (version >= kSessionCustomGroup)
        SendAllControllersToken(SSetGlobalSuperfaderCustomGroupIndexToken(ReadShort(stream)));
    if (version >= kSessionCustomGroupMaps) {
        // The loop runs to the recorded count and not to this build's limit. With a count of 14
        // and twelve custom groups, 14 pairs are read and the last two are not sent.
        const std::int16_t count = ReadCount(stream);
        for (std::int16_t group = 0; group < count; ++group) {
            // The two shorts are read in separate statements because C++ does not fix the order in
            // which function arguments are evaluated; reading them inside the token's argument
            // list could swap them.
            const std::int16_t mode = ReadShort(stream);
            const std::int16_t flipRow = ReadShort(stream);
            // Entries beyond the twelve custom groups are read, so that what follows stays in step, and dropped.
            if (group < GlobalLimits::kCustomGroups)
                SendAllControllersToken(SSetGlobalSuperfaderCustomGroupMapModeToken(group, mode, flipRow));
        }
    }
    // The index is broadcast before the maps. On each unit its setter also moves the shown range
    // of groups, unless group enable mode is on.
    if (version >= kSessionGroups) {
        SendAllControllersToken(SSetGlobalSuperfaderGroupIndexToken(ReadShort(stream)));
        const std::int16_t count = ReadCount(stream);
        for (std::int16_t group = 0; group < count; ++group) {
            const std::int16_t mode = ReadShort(stream);
            const std::int16_t flipRow = ReadShort(stream);
            if (group < GlobalLimits::kGroups)
                SendAllControllersToken(SSetGlobalSuperfaderGroupMapModeToken(group, mode, flipRow));
        }
        SendAllControllersToken(SSetGlobalSuperfaderLastGroupModeToken(ReadShort(stream)));
    }
    // These states entered the record at a single version, so the default layout serves and no
    // version switch is needed.
    if (version >= kSessionAnnouncedStates) mAnnouncedStates.Read(stream, {});
}
