/*
 * Carries preferences between a unit and the byte blobs stored under its name. Save lets the unit
 * write through a cross-platform stream into a vector, which Put stores; Load gets that vector
 * from Find and lets the unit read it through the matching input stream.
 */
#include "host/PreferenceStore.h"

#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TSRX_Controller.h"

namespace vandra {

std::optional<PreferenceStore::Bytes>& PreferenceStore::Of(Blobs& blobs, Kind kind) {
    return kind == Kind::Application ? blobs.application : blobs.session;
}

void PreferenceStore::Save(TSRX_Controller& unit, std::string_view name, Kind kind) {
    Bytes bytes;
    Cmn_VectorOutStream vector(bytes);
    Sys_CrossPlatformOutStream stream(vector);
    if (kind == Kind::Application)
        unit.SaveAppPreferences(stream);
    else
        unit.SaveSessionPreferences(stream);
    Put(name, kind, std::move(bytes));
}

void PreferenceStore::Load(TSRX_Controller& unit, std::string_view name, Kind kind) const {
    const Bytes* bytes = Find(name, kind);
    // With nothing saved the unit is not called at all.
    if (bytes == nullptr) return;
    Cmn_MemBufferInStream memory(bytes->data(), bytes->data() + bytes->size());
    Sys_CrossPlatformInStream stream(memory);
    if (kind == Kind::Application)
        unit.LoadAppPreferences(stream);
    else
        unit.LoadSessionPreferences(stream);
}

const PreferenceStore::Bytes* PreferenceStore::Find(std::string_view name, Kind kind) const {
    const auto found = mBlobs.find(name);
    if (found == mBlobs.end()) return nullptr;
    const auto& blob = kind == Kind::Application ? found->second.application : found->second.session;
    // A name can have one kind saved and not the other. A blob that was saved empty still counts
    // as found.
    return blob ? &*blob : nullptr;
}

void PreferenceStore::Put(std::string_view name, Kind kind, Bytes bytes) {
    auto found = mBlobs.find(name);
    // The lookup takes the string_view as it is; a std::string is built only for a new name.
    if (found == mBlobs.end()) found = mBlobs.emplace(std::string(name), Blobs{}).first;
    Of(found->second, kind) = std::move(bytes);
}

} // namespace vandra
