/*
 * Queues messages between the units and the host in a growing ring and delivers them when the
 * outermost call ends. Each Post method copies its message into a ring entry through Push. The
 * last open Scope then runs EndCall, which alternates between Drain, handing entries to Deliver
 * one by one, and letting units send their held frames, until the queue stays empty. Posting by
 * itself delivers nothing, so a call into the system needs a Scope around it. The host and the
 * monitor are optional and are tested for null before each use.
 */
#include "platform/srx/TTokenTask.h"

#include "platform/cask/Cmn_Assert.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TVandraLink.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace {
// Must not be 0: positions are taken modulo the ring's size, and growth doubles it.
constexpr std::size_t kInitialEntries = 256;
}

TTokenTask::Scope::Scope(TTokenTask* task)
    : mTask(task) {
    // A null task is allowed and makes the scope do nothing.
    if (mTask != nullptr) ++mTask->mDepth;
}

TTokenTask::Scope::~Scope() {
    if (mTask == nullptr) return;
    // The depth is still 1 while EndCall runs, so a scope opened by a delivery counts 2 and closes
    // without starting a second drain inside the first.
    if (mTask->mDepth == 1) mTask->EndCall();
    --mTask->mDepth;
}

void TTokenTask::EndCall() {
    do {
        Drain();
        // The frames go out after everything that the call set off has run, each element's last state alone, the
        // unit that changed first sending first.
        for (std::size_t i = 0; i < mHeldUnits.size(); ++i)
            mHeldUnits[i]->SendHeldFrames();
        // Emptied before the count is tested, so that another round, needed when sending frames
        // queued more messages, starts with a fresh list.
        mHeldUnits.clear();
    } while (mCount > 0);
    if (mMonitor != nullptr) mMonitor->OnCallEnd();
}

TTokenTask::TTokenTask()
    : mRing(kInitialEntries) {}

TTokenTask::~TTokenTask() = default;

void TTokenTask::Attach(TSRX_Controller* unit) {
    // A unit listed twice would receive every broadcast twice.
    if (unit == nullptr || std::find(mUnits.begin(), mUnits.end(), unit) != mUnits.end()) return;
    mUnits.push_back(unit);
    if (mMonitor != nullptr) mMonitor->OnAttach(*unit);
    // A unit holds frames at most once a call: noting it never grows the list on the way.
    mHeldUnits.reserve(mUnits.capacity());
}

void TTokenTask::NoteHeldFrames(TSRX_Controller* unit) {
    // Order of arrival is order of sending. Repeats are not filtered here, so a unit is to be
    // noted at its first held frame only.
    if (std::find(mUnits.begin(), mUnits.end(), unit) != mUnits.end()) mHeldUnits.push_back(unit);
}

void TTokenTask::Detach(TSRX_Controller* unit) {
    std::erase(mUnits, unit);
    std::erase(mHeldUnits, unit);
    // Nothing may be delivered to, or on behalf of, a unit that is gone.
    for (std::size_t i = 0; i < mCount; ++i) {
        Entry& entry = mRing[(mHead + i) % mRing.size()];
        // The entry stays in its place with no unit, and Deliver skips it, so the order of the
        // others is undisturbed. Broadcasts are queued without a unit and still go out after their
        // sender has left.
        if (entry.unit == unit) entry.unit = nullptr;
    }
}

// Fields other than kind, unit, size and bytes keep what the slot last held, so each Post method
// must set all those that Deliver reads for its kind. The returned reference is good only until
// the next Push, which may replace the ring.
TTokenTask::Entry& TTokenTask::Push(EKind kind, TSRX_Controller* unit, const SZunSDSToken* token) {
    if (mCount == mRing.size()) {
        // Copying in queue order undoes the wrap: with 256 entries and the head at 250, slot 250
        // moves to 0 and slot 0 to 6. Merely enlarging the vector would leave the wrapped entries
        // out of sequence.
        std::vector<Entry> grown(mRing.size() * 2);
        for (std::size_t i = 0; i < mCount; ++i)
            grown[i] = mRing[(mHead + i) % mRing.size()];
        mRing.swap(grown);
        mHead = 0;
    }
    // The first free slot: head 250 and count 10 in a ring of 256 give slot 4.
    Entry& entry = mRing[(mHead + mCount) % mRing.size()];
    ++mCount;
    entry.kind = kind;
    entry.unit = unit;
    entry.size = 0;
    if (token != nullptr) {
        const std::size_t size = std::min(token->Size(), entry.bytes.size());
        if (size > 0) std::memcpy(entry.bytes.data(), token->Bytes().data(), size);
        entry.size = static_cast<std::uint16_t>(size);
    }
    return entry;
}

void TTokenTask::PostToAllControllers(const TSRX_Controller& from, const SZunSDSToken& token) {
    // The monitor hears of a broadcast when it is posted, before any unit receives it.
    if (mMonitor != nullptr) mMonitor->OnBroadcast(from, token);
    Push(EKind::AllControllers, nullptr, &token);
}

void TTokenTask::PostToController(TSRX_Controller& unit, const TSDSName& name, const SZunSDSToken& token) {
    Push(EKind::Controller, &unit, &token).name = name;
}

void TTokenTask::PostStripToken(TSRX_Controller& from, std::int16_t strip, std::uint32_t track,
                                const SZunSDSToken& token) {
    // Here the unit is the sender, which Deliver passes on to the host, whereas for
    // EKind::Controller it is the receiver.
    Entry& entry = Push(EKind::StripToken, &from, &token);
    entry.strip = strip;
    entry.track = track;
}

void TTokenTask::PostEffectSectionToken(TSRX_Controller& from, std::int16_t strip, std::uint32_t track,
                                        std::int16_t insert, const SZunSDSToken& token) {
    Entry& entry = Push(EKind::EffectToken, &from, &token);
    entry.strip = strip;
    entry.track = track;
    entry.insert = insert;
}

void TTokenTask::PostCommand(TSRX_Controller& from, const TSRX_Command& command) {
    if (mMonitor != nullptr) mMonitor->OnCommand(from, command);
    Push(EKind::Command, &from, nullptr).command = command;
}

void TTokenTask::PostFromHost(const TSDSName& name, std::uint32_t track, const SZunSDSToken& token) {
    Entry& entry = Push(EKind::FromHost, nullptr, &token);
    entry.name = name;
    entry.track = track;
}

void TTokenTask::PostPlugInControlFromHost(std::uint32_t track, std::int16_t insert, std::int16_t stream,
                                           std::int32_t control, const SZunSDSToken& token) {
    Entry& entry = Push(EKind::FromHostPlugInControl, nullptr, &token);
    entry.track = track;
    entry.insert = insert;
    // The stream travels in the strip field; Deliver passes it on as the stream.
    entry.strip = stream;
    entry.control = control;
}

void TTokenTask::Drain() {
    while (mCount > 0) {
        // Taken out first: delivering may queue more, and the ring may grow under it.
        const Entry& front = mRing[mHead];
        // Copied field by field so that only the used bytes move, not the whole buffer. The single
        // mCurrent suffices because drains do not nest.
        mCurrent.kind = front.kind;
        mCurrent.unit = front.unit;
        mCurrent.name = front.name;
        mCurrent.track = front.track;
        mCurrent.strip = front.strip;
        mCurrent.insert = front.insert;
        mCurrent.control = front.control;
        mCurrent.command = front.command;
        mCurrent.size = front.size;
        std::memcpy(mCurrent.bytes.data(), front.bytes.data(), front.size);
        mHead = (mHead + 1) % mRing.size();
        --mCount;
        try {
            Deliver(mCurrent);
        } catch (const std::exception& error) {
            // A fault in one delivery must not stop the others, nor leave the queue stuck.
            Cmn_Assert::HandleMagicAssert(false, error.what(), __LINE__);
        }
    }
}

void TTokenTask::Deliver(const Entry& entry) {
    // Bytes past the size are left over from earlier entries, so the token covers only the first
    // `size` of them.
    const SZunSDSToken token(std::span(entry.bytes).first(entry.size));
    switch (entry.kind) {
    case EKind::AllControllers:
        // Counting by index stays valid if a delivery attaches a unit and the vector reallocates;
        // the new unit then gets this token too.
        for (std::size_t i = 0; i < mUnits.size(); ++i)
            mUnits[i]->DeliverToken(TSDSName::AllControllers(), token);
        break;
    case EKind::Controller:
        if (entry.unit != nullptr) entry.unit->DeliverToken(entry.name, token);
        break;
    case EKind::StripToken:
        // Without a host the entry is dropped, not kept for later.
        if (entry.unit != nullptr && mHost != nullptr)
            mHost->ReceiveStripToken(*entry.unit, entry.strip, entry.track, token);
        break;
    case EKind::EffectToken:
        if (entry.unit != nullptr && mHost != nullptr)
            mHost->ReceiveEffectSectionToken(*entry.unit, entry.strip, entry.track, entry.insert, token);
        break;
    case EKind::Command:
        if (entry.unit != nullptr && mHost != nullptr) mHost->ReceiveCommand(*entry.unit, entry.command);
        break;
    case EKind::FromHost:
        for (std::size_t i = 0; i < mUnits.size(); ++i)
            mUnits[i]->DeliverHostToken(entry.name, entry.track, token);
        break;
    case EKind::FromHostPlugInControl:
        for (std::size_t i = 0; i < mUnits.size(); ++i)
            mUnits[i]->DeliverPlugInControlToken(entry.track, entry.insert, entry.strip, entry.control, token);
        break;
    }
}
