/*
 * Holds the one out-of-line definition of the abstract byte sink's destructor.
 */
#include "platform/cask/Sys_OutStream.h"

Sys_OutStream::~Sys_OutStream() = default;
