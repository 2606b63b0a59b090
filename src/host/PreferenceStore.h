// Vandra's stored preferences: for each unit, by its name, the application preferences and the session
// preferences that it last wrote, as bytes.
//
// They outlive the unit objects, so that units started anew (a restart) read what their predecessors of the same
// name wrote. A unit whose preferences were never saved reads nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TSRX_Controller;

namespace vandra {

class PreferenceStore {
public:
    enum class Kind { Application, Session };
    using Bytes = std::vector<std::uint8_t>;

    void Save(TSRX_Controller& unit, std::string_view name, Kind kind);
    // Reads what was saved for this name; nothing when nothing was.
    void Load(TSRX_Controller& unit, std::string_view name, Kind kind) const;

    // Null when nothing was saved.
    const Bytes* Find(std::string_view name, Kind kind) const;
    void Put(std::string_view name, Kind kind, Bytes bytes);

private:
    struct Blobs {
        std::optional<Bytes> application;
        std::optional<Bytes> session;
    };
    static std::optional<Bytes>& Of(Blobs& blobs, Kind kind);

    std::map<std::string, Blobs, std::less<>> mBlobs;
};

} // namespace vandra
