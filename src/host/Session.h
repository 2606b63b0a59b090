// A session of Vandra: its tracks in order (track id n is the n-th track) and its mix and edit groups, with the
// group menu that the surface reads.
//
// Group index 0 is the group of all tracks, id -1; group indices 1 to 26 have the ids 1 to 26. The menu's root has
// id 0 and holds one item per group, whose flags say whether the group is enabled, a mix group and an edit group.
//
// The assignment menus (inputs, outputs and sends, plug-ins) each have a root of id 0 whose item 0 is "none"; the
// session's maker fills them before it adds tracks, and makes the plug-ins that an assignment puts into an insert.
#pragma once

#include "host/Track.h"
#include "platform/srx/SDSMenuData.h"
#include "platform/srx/SRX_SessionInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vandra {

struct Group {
    static constexpr std::int32_t kAllTracksId = -1;
    static constexpr std::int32_t kMaxId = 26;
    static constexpr std::uint32_t kEnabled = 1u << 0;
    static constexpr std::uint32_t kMix = 1u << 1;
    static constexpr std::uint32_t kEdit = 1u << 2;

    std::int32_t id = 0;
    std::string name;
    std::uint32_t flags = 0;
    std::vector<std::uint32_t> members;
};

class Session {
public:
    // A new plug-in of this id for an insert of `track`, or null for an id the session does not know.
    using PlugInMaker = std::function<std::unique_ptr<Insert>(std::uint32_t plugInId, const Track& track)>;

    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // The next track, with the next id.
    Track& AddTrack(std::string name, TrackType type, std::int16_t numChannels);
    // A group and its item in the menu; a group of an id outside -1 and 1 to 26 is refused.
    bool AddGroup(Group group);

    std::size_t GetNumTracks() const { return mTracks.size(); }
    Track* FindTrack(std::uint32_t trackId) const;
    Track* FindTrack(const Sys_Umid& uniqueId) const;
    Track* FindTrack(std::string_view name) const;
    // A closed session holds no touch: the next open finds every control let go.
    void EndTouches();
    const std::vector<Group>& GetGroups() const { return mGroups; }
    // Group edits: false when the group is missing or nothing changed. The menu item follows the flags.
    bool AddToGroup(std::int32_t id, std::uint32_t track);
    bool RemoveFromGroup(std::int32_t id, std::uint32_t track);
    bool SetGroupFlags(std::int32_t id, std::uint32_t flags);
    SDSMenuData* GetGroupMenu() const { return mGroupMenu.get(); }
    SDSMenuData& GetInputMenu() const { return *mInputMenu; }
    SDSMenuData& GetOutputMenu() const { return *mOutputMenu; }
    SDSMenuData& GetPlugInMenu() const { return *mPlugInMenu; }
    void SetPlugInMaker(PlugInMaker maker) { mPlugInMaker = std::move(maker); }
    std::unique_ptr<Insert> MakePlugIn(std::uint32_t plugInId, const Track& track) const;
    // What the session's settings are: its name, bit depth, sample rate, file type, fader scale and time code.
    SRX_SessionInfo& GetInfo() { return mInfo; }
    const SRX_SessionInfo& GetInfo() const { return mInfo; }

private:
    std::vector<std::unique_ptr<Track>> mTracks;
    std::vector<Group> mGroups;
    std::vector<SDSMenuData*> mGroupItems; // the menu item of each group, in the same order
    std::unique_ptr<SDSMenuData> mGroupMenu;
    std::unique_ptr<SDSMenuData> mInputMenu;
    std::unique_ptr<SDSMenuData> mOutputMenu;
    std::unique_ptr<SDSMenuData> mPlugInMenu;
    PlugInMaker mPlugInMaker;
    SRX_SessionInfo mInfo;
};

} // namespace vandra
