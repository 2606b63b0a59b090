// The tokens of the global surface modes: the `'SETV'` that a section broadcasts to change a mode on every
// unit, and the `'CURV'` echo with which each controller tells its own sections that the mode changed.
#pragma once

#include "core/TQV4_GlobalModeTable.h"
#include "core/TQV4_GlobalValues.h"
#include "core/TQV4_Records.h"
#include "core/TQV4_TokenKinds.h"
#include "platform/srx/FourCC.h"

#include <cstdint>

// 'SETV', what a section broadcasts, and 'CURV', the echo of a change: both from the table's rows. An echo is
// header only but for the switch index and the superfader mode's flag.
#define TQV4_SET_TOKEN(Name, Id, Field, ...) using SSetGlobal##Name##Token = SetToken<FourCC(Id), Field>;
#define TQV4_SET_TOKEN_OF_FIELDS(Name, Id, Fields, ...)                                                                \
    using SSetGlobal##Name##Token = SetToken<FourCC(Id) TQV4_GLOBAL_FIELDS Fields>;
TQV4_GLOBAL_MODES(TQV4_SET_TOKEN, TQV4_SET_TOKEN, TQV4_SET_TOKEN, TQV4_SET_TOKEN_OF_FIELDS)
#undef TQV4_SET_TOKEN
#undef TQV4_SET_TOKEN_OF_FIELDS

#define TQV4_ECHO_TOKEN(Name, Id, ...) using SGlobal##Name##HasChangedToken = CurrentToken<FourCC(Id)>;
#define TQV4_NO_ECHO_TOKEN(...)
#define TQV4_ECHO_TOKEN_OF_FIELDS(Name, Id, SetFields, Kept, Start, Life, Fields)                                      \
    using SGlobal##Name##HasChangedToken = CurrentToken<FourCC(Id) TQV4_GLOBAL_FIELDS Fields>;
TQV4_GLOBAL_MODES(TQV4_ECHO_TOKEN, TQV4_NO_ECHO_TOKEN, TQV4_ECHO_TOKEN, TQV4_ECHO_TOKEN_OF_FIELDS)
#undef TQV4_ECHO_TOKEN
#undef TQV4_NO_ECHO_TOKEN
#undef TQV4_ECHO_TOKEN_OF_FIELDS
