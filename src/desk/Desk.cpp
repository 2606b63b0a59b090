/*
 * Runs a desk without its hardware: a host, a center section and a number of fader packs, whose
 * controllers come from a factory. Script lines and the calls named after them become commands,
 * which Execute turns into input frames, host changes or printed output. What the controllers send
 * comes back through ReceivePacket into the image of their unit, and Value, IsLit and Show read
 * only those images. Trace lines and printed values share one output stream, so they appear in the
 * order in which things happened.
 */
#include "desk/Desk.h"

#include "platform/tarnext/TarnExt.h"

#include "desk/DeskError.h"
#include "desk/ElementFormat.h"
#include "desk/InputFrame.h"
#include "desk/SurfacePicture.h"
#include "desk/TraceFormat.h"
#include "host/Insert.h"
#include "host/Track.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"

namespace desk {
namespace {

// Called from the initializer list, so a bad count throws before the constructor's body makes any
// unit.
std::size_t CheckedPacks(std::size_t packs) {
    if (packs < Desk::kMinPacks || packs > Desk::kMaxPacks)
        throw DeskError("a desk has " + std::to_string(Desk::kMinPacks) + " to " + std::to_string(Desk::kMaxPacks) +
                        " packs, not " + std::to_string(packs));
    return packs;
}

const char* KindName(ESRX_UnitType kind) { return kind == kSRX_CenterSection ? "center section" : "fader pack"; }

} // namespace

Desk::Desk(std::size_t packs, const std::string& module, std::ostream& out)
    : Desk(std::make_unique<ModuleUnitFactory>(module), packs, out) {}

Desk::Desk(std::unique_ptr<UnitFactory> factory, std::size_t packs, std::ostream& out)
    : mFactory(std::move(factory))
    , mPacks(CheckedPacks(packs))
    , mOut(out)
    , mResolver(mFactory->GetLayout(kSRX_CenterSection), mFactory->GetLayout(kSRX_FaderPack), mPacks)
    , mParser(mResolver) {
    // Set before any controller is created, so that start-up code does not begin from a tick count
    // left by something earlier.
    TarnSetTickCount(kClockStart);
    mHost.SetModuleLocation(mFactory->GetLocation());
    // The monitors go in before StartUnits, so that what the units send while starting reaches
    // them too.
    mHost.GetTokenTask().SetMonitor(this);
    mHost.SetMeterMonitor([this](const vandra::MeterRequest& request) { OnMeterRequest(request); });
    // Runs to mPacks inclusive, because the center section is a unit as well: two packs give the
    // indexes 0, 1 and 2, of which kCenterUnit is the center section.
    for (std::size_t i = 0; i <= mPacks; ++i) {
        // Each unit is its own heap object, so the address that StartUnits hands to the host stays
        // valid when the vector grows.
        auto unit = std::make_unique<Unit>();
        unit->desk = this;
        unit->name = ElementResolver::UnitName(i);
        unit->kind = i == ElementResolver::kCenterUnit ? kSRX_CenterSection : kSRX_FaderPack;
        mUnits.push_back(std::move(unit));
    }
    try {
        StartUnits();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the controllers made so
        // far have to be destroyed here.
        DeleteUnits();
        mHost.GetTokenTask().SetMonitor(nullptr);
        throw;
    }
}

Desk::~Desk() {
    // The monitors are still set while the units go, so removal can still write trace lines; the
    // stream behind mOut must therefore outlive the desk.
    DeleteUnits();
    mHost.GetTokenTask().SetMonitor(nullptr);
    mHost.SetMeterMonitor(nullptr);
}

// ---- Units ------------------------------------------------------------------------------------------------------

void Desk::StartUnits() {
    // Every controller is created before the host starts the first one, so a factory that returns
    // null stops the desk before any unit runs. Each pointer is stored in its unit at once, which
    // lets DeleteUnits find the ones already made.
    std::vector<vandra::Host::UnitStart> starts;
    for (auto& unit : mUnits) {
        unit->controller = mFactory->Create(unit->kind);
        if (unit->controller == nullptr)
            throw DeskError(std::string("the module made no ") + KindName(unit->kind) + " for " + unit->name);
        // The personality that comes back with each packet is the desk's record of the unit.
        starts.push_back({unit->controller, unit->kind, unit->name, &Desk::ReceivePacket,
                          reinterpret_cast<TSRXPersonality*>(unit.get())});
    }
    mHost.StartUnits(starts);
}

void Desk::DeleteUnits() {
    // The host lets go of the units before the factory destroys them, so it is not left holding
    // pointers to dead controllers. The unit records themselves stay, ready for StartUnits to fill
    // again.
    mHost.RemoveAllUnits();
    for (auto& unit : mUnits) {
        mFactory->Destroy(unit->kind, unit->controller);
        unit->controller = nullptr;
    }
}

void Desk::ReceivePacket(const void* packet, std::int16_t size, std::uint32_t /*flags*/, TSRXPersonality* personality) {
    if (packet == nullptr || size <= 0 || personality == nullptr) return;
    // No real personality stands behind this pointer: StartUnits passed the address of the Unit in
    // its place, and it may only be used after this cast back.
    Unit& unit = *reinterpret_cast<Unit*>(personality);
    unit.desk->Received(unit, std::span(static_cast<const std::uint8_t*>(packet), static_cast<std::size_t>(size)));
}

void Desk::Received(Unit& unit, std::span<const std::uint8_t> packet) {
    // When the picture is not kept, the image stays as it was, and Value, IsLit and Show report
    // that older state.
    if (mKeepsPicture) unit.image.Apply(packet);
    // One packet can carry several frames, and each gets a trace line of its own.
    if (Tracing())
        OutputFrame::ForEach(packet,
                             [&](std::span<const std::uint8_t> frame) { Trace(TraceFormat::Frame(unit.name, frame)); });
}

void Desk::Deliver(std::size_t unit, std::span<const std::uint8_t> bytes) {
    // Written before the controller sees the bytes, so the input line stands ahead of the lines
    // for whatever it causes.
    if (mTracing == TraceLevel::All) Trace(TraceFormat::Input(mUnits.at(unit)->name, bytes));
    // A unit without a controller, as after a restart that failed part way, drops the bytes
    // without an error.
    if (TSRX_Controller* controller = mUnits.at(unit)->controller) controller->ReceivePacket(bytes);
}

// ---- Scripts ----------------------------------------------------------------------------------------------------

int Desk::PlayScript(std::string_view text, std::string_view scriptName, std::ostream& errors) {
    // The whole script is parsed before anything runs, so a mistake in its last line leaves the
    // desk untouched. All parse errors are reported together, whereas a failure while running ends
    // the script at that line, with the effects of the earlier lines kept.
    const ScriptParser::Script script = mParser.Parse(text);
    for (const auto& error : script.errors)
        errors << scriptName << ':' << error.number << ": " << error.what << '\n';
    if (!script.errors.empty()) return kScriptError;
    for (const auto& line : script.lines) {
        try {
            Execute(line.command);
        } catch (const std::exception& error) {
            // Flushed first, so that output from before the failure is not held back behind the
            // error message.
            mOut.flush();
            errors << scriptName << ':' << line.number << ": " << error.what() << '\n';
            return kScriptError;
        }
    }
    mOut.flush();
    return 0;
}

void Desk::Run(std::string_view line) {
    // A line that yields no command does nothing. Errors from Execute reach the caller as
    // exceptions here, unlike in PlayScript, which turns them into a message and a return code.
    if (const auto command = mParser.ParseLine(line)) Execute(*command);
}

void Desk::Execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const Element& e = command.element;
    switch (command.kind) {
    case Kind::Press:
        Deliver(e.unit, InputFrame::Switch(e.id, true));
        break;
    case Kind::Release:
        Deliver(e.unit, InputFrame::Switch(e.id, false));
        break;
    case Kind::Tap:
        // Both frames go out with no host ticks between them. A key that has to be held for a time
        // needs press, wait and release instead.
        Deliver(e.unit, InputFrame::Switch(e.id, true));
        Deliver(e.unit, InputFrame::Switch(e.id, false));
        break;
    case Kind::Move:
        Deliver(e.unit, InputFrame::Fader(e.id, static_cast<std::int32_t>(command.value)));
        break;
    case Kind::Turn:
        Deliver(e.unit, InputFrame::Rotary(e.id, static_cast<std::int32_t>(command.value)));
        break;
    case Kind::Packet:
        Deliver(command.unit, command.bytes);
        break;
    case Kind::Wait:
        mHost.RunTicks(static_cast<std::uint32_t>(command.value));
        break;
    case Kind::SessionOpen:
        OpenSession();
        break;
    case Kind::SessionClose:
        CloseSession();
        break;
    case Kind::SessionReopen:
        ReopenSession();
        break;
    case Kind::Restart:
        Restart();
        break;
    case Kind::Host:
        // False covers both an unknown field and a value the field does not take, hence the
        // wording of the message.
        if (!mHost.SetState(command.text, static_cast<std::uint32_t>(command.value)))
            throw DeskError("the host has no field '" + command.text + "' that takes " + std::to_string(command.value));
        break;
    case Kind::HostTrack: {
        vandra::Track& track = SessionTrack(command.track);
        // The last branch takes any word not named above it, so a new track setting needs its own
        // branch before it, or it would arm the track instead.
        if (command.text == "micpre")
            mHost.ConnectMicPreamp(track, command.value != 0);
        else if (command.text == "name")
            mHost.RenameTrack(track, command.name);
        else if (command.text == "targetable")
            mHost.SetTrackTargetable(track, command.value != 0);
        else
            mHost.SetTrackValue(track, ETrackValue::MachineArmed, static_cast<std::int32_t>(command.value),
                                kExtentThisTrack);
        break;
    }
    case Kind::Value:
        SetValue(command.path, static_cast<std::int32_t>(command.value));
        break;
    case Kind::Offer: {
        const StripOffer& offer = command.offer;
        mUnits.at(offer.unit)
            ->controller->OfferStripTarget(offer.strip, &SessionTrack(offer.track),
                                           static_cast<std::int32_t>(offer.type), offer.first, offer.second);
        break;
    }
    case Kind::Print:
        mOut << command.text << " = " << ElementFormat::Value(e.type, mUnits.at(e.unit)->image.Find(e.id)) << '\n';
        break;
    case Kind::Show:
        mOut << Show();
        break;
    case Kind::TraceOn:
        SetTrace(TraceLevel::On);
        break;
    case Kind::TraceAll:
        SetTrace(TraceLevel::All);
        break;
    case Kind::TraceOff:
        SetTrace(TraceLevel::Off);
        break;
    }
}

// ---- What Vandra does ------------------------------------------------------------------------------------------

vandra::Track& Desk::SessionTrack(std::uint32_t id) const {
    // Tested first, so that the session is asked for only when one is open. Callers get a
    // reference and need no null check of their own.
    if (!mHost.IsSessionOpen()) throw DeskError("no session is open: there are no tracks");
    vandra::Track* track = mHost.GetSession().FindTrack(id);
    if (track == nullptr) throw DeskError("the session has no track " + std::to_string(id));
    return *track;
}

void Desk::SetValue(const ValuePath& path, std::int32_t number) {
    using Holder = ValuePath::Holder;
    // Each part of the path is looked up before the host is told to change it, so an error can
    // name the track and the part that is missing.
    vandra::Track& track = SessionTrack(path.track);
    const std::string where = "track " + std::to_string(path.track) + " (" + track.GetName() + ")";
    switch (path.holder) {
    case Holder::Track:
        mHost.SetTrackValue(track, static_cast<ETrackValue>(path.value), number, kExtentThisTrack);
        return;
    case Holder::Output:
    case Holder::Pan: {
        // Output values and pan values share this lookup, because a pan control belongs to an
        // output.
        const TOutputSectionDataIf* output = track.GetOutput(path.main, path.send);
        if (output == nullptr) throw DeskError(where + " has no send " + std::to_string(path.send));
        if (path.holder == Holder::Output) {
            mHost.SetOutputValue(track, path.main, path.send, static_cast<EOutputValue>(path.value), number,
                                 kExtentThisTrack);
            return;
        }
        // The message counts the second side's controls on from the first side's: if
        // kNumPanControlTypes were 4, control 1 of the second side would be reported as 5.
        if (!output->HasPanControl(path.pan, path.firstSide))
            throw DeskError(where + "'s " + (path.main ? "main output" : "send " + std::to_string(path.send)) +
                            " has no pan control " +
                            std::to_string(path.pan + (path.firstSide ? 0 : kNumPanControlTypes)));
        mHost.SetPanValue(track, path.main, path.send, path.pan, path.firstSide, static_cast<EPanValue>(path.value),
                          number, kExtentThisTrack);
        return;
    }
    case Holder::Insert:
    case Holder::Control: {
        const vandra::Insert* plugIn = track.FindInsert(path.insert);
        // An insert can be present and still hold no plug-in, so both are tested.
        if (plugIn == nullptr || !plugIn->HasPlugIn())
            throw DeskError(where + " has no plug-in in insert " + std::to_string(path.insert));
        if (path.holder == Holder::Insert) {
            mHost.SetInsertValue(track, path.insert, static_cast<EInsertValue>(path.value), number, kExtentThisTrack);
            return;
        }
        // Only stream 0 is asked whether it has the control; the loop below then uses the same
        // number for every stream.
        if (!plugIn->HasControl(0, path.control))
            throw DeskError(where + "'s " + plugIn->GetName() + " has controls 1 to " +
                            std::to_string(plugIn->GetNumControls()) + ", not " + std::to_string(path.control));
        // The control of every stream of a multi-mono plug-in, as its own automation moves them all.
        for (std::int16_t stream = 0; stream < plugIn->GetNumStreams(); ++stream)
            mHost.SetPlugInControlValue(track, path.insert, stream, path.control,
                                        static_cast<EPlugInControlValue>(path.value), number);
        return;
    }
    }
}

// ---- What a person does ----------------------------------------------------------------------------------------

Element Desk::Find(std::string_view element) const {
    // Turns the resolver's error text into an exception, so callers always get a valid element.
    std::string error;
    if (auto found = mResolver.Resolve(element, error)) return *found;
    throw DeskError(error);
}

// These calls build a script line and run it, so code and scripts take the same path through the
// parser: Move with position 5 runs "move", the element's name and "5".
void Desk::Press(std::string_view element) { Run("press " + std::string(element)); }
void Desk::Release(std::string_view element) { Run("release " + std::string(element)); }
void Desk::Tap(std::string_view element) { Run("tap " + std::string(element)); }
void Desk::Move(std::string_view element, std::int32_t position) {
    Run("move " + std::string(element) + " " + std::to_string(position));
}
void Desk::Turn(std::string_view element, std::int32_t steps) {
    Run("turn " + std::string(element) + " " + std::to_string(steps));
}
void Desk::Wait(std::uint32_t ticks) { mHost.RunTicks(ticks); }

void Desk::SendPacket(std::string_view unit, std::span<const std::uint8_t> bytes) {
    std::string error;
    const auto index = mResolver.ResolveUnit(unit, error);
    if (!index) throw DeskError(error);
    Deliver(*index, bytes);
}

void Desk::OpenSession() {
    if (mHost.IsSessionOpen()) throw DeskError("a session is open already");
    mHost.OpenSession();
}

void Desk::CloseSession() {
    if (!mHost.IsSessionOpen()) throw DeskError("no session is open");
    mHost.CloseSession();
}

void Desk::ReopenSession() {
    if (!mHost.IsSessionOpen()) throw DeskError("no session is open");
    mHost.ReopenSession();
}

void Desk::Restart() {
    // Preferences are saved while the old controllers still exist. The unit records outlive the
    // restart, so their images keep the earlier state until new frames change it. The session is
    // closed and not opened again; that is left to the caller.
    mHost.SaveAppPreferences();
    mHost.CloseSession();
    DeleteUnits();
    StartUnits();
}

// ---- What the surface shows ------------------------------------------------------------------------------------

const ElementState* Desk::StateOf(std::string_view element) const {
    const Element e = Find(element);
    return mUnits.at(e.unit)->image.Find(e.id);
}

std::string Desk::Value(std::string_view element) const {
    const Element e = Find(element);
    return ElementFormat::Value(e.type, mUnits.at(e.unit)->image.Find(e.id));
}

std::string Desk::Print(std::string_view element) const { return std::string(element) + " = " + Value(element); }

bool Desk::IsLit(std::string_view element) const {
    const ElementState* state = StateOf(element);
    // An element with no recorded state and a state with no LED value both count as dark.
    return state != nullptr && state->led.value_or(0) != 0;
}

std::string Desk::Show() const {
    // The images are listed in unit order, so that a position in this list matches the unit index
    // that the resolver gives an element.
    std::vector<const SurfaceImage*> images;
    for (const auto& unit : mUnits)
        images.push_back(&unit->image);
    return SurfacePicture::Draw(mResolver, images);
}

// ---- The trace --------------------------------------------------------------------------------------------------

std::vector<std::string> Desk::TakeTrace() { return std::exchange(mTrace, {}); }

void Desk::SetKeepsTrace(bool keep) {
    mKeepsTrace = keep;
    // Dropping the kept lines loses no output, since Trace has already written each of them to the
    // stream.
    if (!keep) mTrace = {};
}

void Desk::Trace(std::string line) {
    mOut << line << '\n';
    if (mKeepsTrace) mTrace.push_back(std::move(line));
}

void Desk::OnBroadcast(const TSRX_Controller& /*from*/, const SZunSDSToken& token) {
    if (Tracing()) Trace(TraceFormat::Broadcast(token));
}

void Desk::OnCommand(const TSRX_Controller& /*from*/, const TSRX_Command& command) {
    if (Tracing()) Trace(TraceFormat::Command(command));
}

void Desk::OnToken(const TSRX_Controller& to, const TSDSName& source, const SZunSDSToken& token,
                   std::size_t listeners) {
    if (mTracing != TraceLevel::All) return;
    // The receiver is known only by its controller, so its unit is found by comparing pointers.
    // This works during start-up too, because StartUnits stores the controllers before the host
    // starts them. A controller that belongs to no unit gets no line.
    for (std::size_t unit = 0; unit < mUnits.size(); ++unit)
        if (mUnits[unit]->controller == &to)
            Trace(TraceFormat::Token(mUnits[unit]->name, ElementResolver::StripName(unit, source.Strip()), source,
                                     token, listeners));
}

void Desk::OnMeterRequest(const vandra::MeterRequest& request) {
    if (!Tracing()) return;
    // Matched by pointer as in OnToken, since the strip's name depends on the unit's index.
    for (std::size_t unit = 0; unit < mUnits.size(); ++unit)
        if (mUnits[unit]->controller == request.unit)
            Trace(TraceFormat::Meters(ElementResolver::StripName(unit, request.strip), request));
}

} // namespace desk
