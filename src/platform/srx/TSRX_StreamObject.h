// The persistence interface of sets, modes and controllers: local state (carried inside a strip's saved state),
// application preferences and session preferences, each as a record with the object's stream id.
//
// The token handler is the other face every set and mode shares: the place where it registers its listeners.
#pragma once

#include <cstdint>

class Sys_TypedInStream;
class Sys_TypedOutStream;

class TSRX_TokenHandler {
public:
    TSRX_TokenHandler() = default;
    TSRX_TokenHandler(const TSRX_TokenHandler&) = delete;
    TSRX_TokenHandler& operator=(const TSRX_TokenHandler&) = delete;
    virtual ~TSRX_TokenHandler() = default;

    virtual void CreateSDSListeners() {}
};

class TSRX_StreamObject {
public:
    explicit TSRX_StreamObject(std::int16_t streamId = 0)
        : mStreamId(streamId) {}
    TSRX_StreamObject(const TSRX_StreamObject&) = delete;
    TSRX_StreamObject& operator=(const TSRX_StreamObject&) = delete;
    virtual ~TSRX_StreamObject() = default;

    virtual void StreamInLocalState(Sys_TypedInStream& /*stream*/) {}
    virtual void StreamOutLocalState(Sys_TypedOutStream& /*stream*/) {}
    virtual void StreamInAppPreferences(Sys_TypedInStream& /*stream*/) {}
    virtual void StreamOutAppPreferences(Sys_TypedOutStream& /*stream*/) {}
    virtual void StreamInSessionPreferences(Sys_TypedInStream& /*stream*/) {}
    virtual void StreamOutSessionPreferences(Sys_TypedOutStream& /*stream*/) {}
    // Back to the state of a strip that was never saved; sets and modes both answer it.
    virtual void ResetLocalState() {}

    std::int16_t GetStreamID() const { return mStreamId; }
    void SetStreamID(std::int16_t id) { mStreamId = id; }

private:
    std::int16_t mStreamId;
};
