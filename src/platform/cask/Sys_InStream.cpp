/*
 * Holds the one out-of-line definition of the abstract byte source's destructor.
 */
#include "platform/cask/Sys_InStream.h"

Sys_InStream::~Sys_InStream() = default;
