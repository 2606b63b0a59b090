// The address name of a token source: a controller, all controllers, a strip, one of its sections, effects, pan
// controls or plug-in controls, a group or the time source.
//
// Every token listener is registered for one name, and every token is delivered under one. Names are small values:
// they compare and hash as one 64-bit key, so that the listener index finds a listener without scanning.
#pragma once

#include <cstdint>
#include <functional>

class TSDSName {
public:
    enum class EKind : std::uint8_t {
        None,
        Controller,     // this unit's controller: host state and answers to this unit
        AllControllers, // every unit: broadcast settings
        ControllerStrip,
        Base,          // a strip's track
        Section,       // a strip's main output (a = 1) or one send (a = 0, b = send)
        Effect,        // a strip's insert a
        PlugInControl, // a strip's plug-in control a
        Pan,           // a strip's pan of the main output (a = 1) or of send b
        Group,         // group a
        TimeSource,
    };

    constexpr TSDSName() = default;
    constexpr TSDSName(EKind kind, std::int16_t strip, std::int32_t a = 0, std::int32_t b = 0)
        : mKind(kind)
        , mStrip(strip)
        , mA(static_cast<std::int16_t>(a))
        , mB(static_cast<std::int16_t>(b)) {}

    static constexpr TSDSName Controller() { return {EKind::Controller, 0}; }
    static constexpr TSDSName AllControllers() { return {EKind::AllControllers, 0}; }
    static constexpr TSDSName ControllerStrip(std::int16_t strip) { return {EKind::ControllerStrip, strip}; }
    static constexpr TSDSName Base(std::int16_t strip) { return {EKind::Base, strip}; }
    static constexpr TSDSName Section(std::int16_t strip, bool main, std::int16_t send) {
        return {EKind::Section, strip, main ? 1 : 0, main ? 0 : send};
    }
    static constexpr TSDSName Effect(std::int16_t strip, std::int16_t insert) { return {EKind::Effect, strip, insert}; }
    static constexpr TSDSName PlugInControl(std::int16_t strip, std::int32_t control) {
        return {EKind::PlugInControl, strip, control & 0xFFFF, (control >> 16) & 0xFFFF};
    }
    static constexpr TSDSName Pan(std::int16_t strip, bool main, std::int16_t send) {
        return {EKind::Pan, strip, main ? 1 : 0, main ? 0 : send};
    }
    static constexpr TSDSName Group(std::int16_t group) { return {EKind::Group, 0, group}; }
    static constexpr TSDSName TimeSource() { return {EKind::TimeSource, 0}; }

    constexpr EKind Kind() const { return mKind; }
    constexpr std::int16_t Strip() const { return mStrip; }
    constexpr std::int16_t A() const { return mA; }
    constexpr std::int16_t B() const { return mB; }
    constexpr bool IsPerStrip() const { return mKind >= EKind::ControllerStrip && mKind <= EKind::Pan; }

    // The same name on another strip: how a track's name becomes the name of each strip that shows the track.
    constexpr TSDSName OnStrip(std::int16_t strip) const { return {mKind, strip, mA, mB}; }

    constexpr std::uint64_t Key() const {
        return (static_cast<std::uint64_t>(mKind) << 48) |
               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(mStrip)) << 32) |
               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(mA)) << 16) |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(mB));
    }
    friend constexpr bool operator==(const TSDSName& x, const TSDSName& y) { return x.Key() == y.Key(); }

private:
    EKind mKind = EKind::None;
    std::int16_t mStrip = 0;
    std::int16_t mA = 0;
    std::int16_t mB = 0;
};
