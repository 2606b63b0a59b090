// The ids of the pan token families: one id per pan control of each side of a panner. Vandra and the framework
// share them, so they are the platform's.
#pragma once

#include "platform/srx/TPanValues.h"
