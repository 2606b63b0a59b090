// What the framework needs of Vandra: its tracks, its state, and somewhere to send what the units say and ask.
//
// Vandra implements this; the framework and the units call it. What a unit sends reaches Vandra in queue order,
// after the call that sent it has ended.
#pragma once

#include "platform/cask/Sys_Umid.h"
#include "platform/srx/AssignRecords.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TInsertValues.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TSRX_Command.h"
#include "platform/srx/TTrackValues.h"

#include <cstdint>

class SDSMenuData;
class TSRX_Controller;
class TTrackDataIf;
struct AppStateRecord;

class TVandraLink {
public:
    virtual ~TVandraLink() = default;

    // Delivered in queue order.
    virtual void ReceiveStripToken(TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                                   const SZunSDSToken& token) = 0;
    virtual void ReceiveEffectSectionToken(TSRX_Controller& unit, std::int16_t strip, std::uint32_t track,
                                           std::int16_t insert, const SZunSDSToken& token) = 0;
    virtual void ReceiveCommand(TSRX_Controller& unit, const TSRX_Command& command) = 0;

    // Asked at once.
    virtual TTrackDataIf* FindTrack(std::uint32_t trackId) = 0;
    virtual TTrackDataIf* FindTrack(const Sys_Umid& uniqueId) = 0;
    virtual const AppStateRecord& GetAppState() const = 0;
    virtual SDSMenuData* GetGroupMenu() = 0;
    // A unit asks to put a track on one of its strips; strip -1 is the focus, which every unit mirrors.
    virtual void RequestStripTrack(TSRX_Controller& unit, std::int16_t strip, TTrackDataIf* track, bool flag) = 0;
    // The session has changes that are not saved.
    virtual void IncChangeCount() = 0;

    // Changes a value of a track, or of one of its outputs, and of the other tracks that `extent` reaches; Vandra
    // announces each change with the value's token.
    virtual void SetTrackValue(TTrackDataIf& track, ETrackValue value, std::int32_t number, ETrackExtent extent) = 0;
    virtual void SetOutputValue(TTrackDataIf& track, bool main, std::int16_t send, EOutputValue value,
                                std::int32_t number, ETrackExtent extent) = 0;
    // Changes a value of an insert, or of a control (by its number) of the plug-in in it on one stream; Vandra
    // announces each change with the value's token.
    virtual void SetInsertValue(TTrackDataIf& /*track*/, std::int16_t /*insert*/, EInsertValue /*value*/,
                                std::int32_t /*number*/, ETrackExtent /*extent*/) {}
    virtual void SetPlugInControlValue(TTrackDataIf& /*track*/, std::int16_t /*insert*/, std::int16_t /*stream*/,
                                       std::int32_t /*control*/, EPlugInControlValue /*value*/,
                                       std::int32_t /*number*/) {}
    // Changes a value of one pan control of an output's panner, on one side.
    virtual void SetPanValue(TTrackDataIf& track, bool main, std::int16_t send, EPanControlType type, bool side,
                             EPanValue value, std::int32_t number, ETrackExtent extent) = 0;
    // The same for every track that `extent` reaches without a track to start from: all tracks, or the selected
    // ones. Output values are those of the tracks' main outputs.
    virtual void SetTracksValue(ETrackExtent extent, ETrackValue value, std::int32_t number) = 0;
    virtual void SetTracksOutputValue(ETrackExtent extent, EOutputValue value, std::int32_t number) = 0;
    // Changes a field of the application state; Vandra announces a change with the field's 'STAT' token.
    virtual void SetAppStateValue(EAppStateValue value, std::uint32_t number) = 0;

    // Assignments, each a choice of the menu that the track's records hand out; Vandra announces the change with
    // 'TINP' (input), 'TOUT' (outputs of the main output or a send) or 'TETY' (an insert's plug-in or state).
    virtual void AssignInput(TTrackDataIf& track, const MenuChoice& input) = 0;
    // The main output or send feeds the one output chosen, or none.
    virtual void AssignOutput(TTrackDataIf& track, bool main, std::int16_t send, const MenuChoice& output) = 0;
    // Puts plug-in `plugInId` (0 for none) into the insert on the tracks of `extent`, and opens its window.
    virtual void AssignPlugIn(TTrackDataIf& track, std::int16_t insert, std::uint32_t plugInId, ETrackExtent extent,
                              bool openWindow) = 0;
    virtual void SetInsertActive(TTrackDataIf& track, std::int16_t insert, bool active) = 0;
};
