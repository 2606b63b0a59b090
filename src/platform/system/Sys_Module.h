// Loaded modules: handles, file names, and the string tables that modules carry.
//
// A module is a shared object of the process: the program itself, a library that the loader brought in, or one
// loaded here. One module has one handle for as long as it stays loaded, however it was reached. LoadLibraryA
// counts its loads and FreeLibrary releases them; a handle that Sys_ModuleOfAddress gives for a module loaded by
// other means holds no load, stays valid while that module is loaded, and is not for FreeLibrary.
//
// A module's string table is read from its file on first use and kept with the module (Sys_StringTableImage.h
// says how a module embeds one). Calls that fail set the last error (Sys_Error.h).
#pragma once

#include <cstdint>

struct Sys_Module;
using HMODULE = Sys_Module*;

// Loads the shared object at `path` (or finds it loaded) and counts one load; null when it cannot be loaded.
HMODULE LoadLibraryA(const char* path);

// Releases one load of a module from LoadLibraryA; the last one unloads it and ends its handle. False for a handle
// that holds no load.
bool FreeLibrary(HMODULE module);

// The module whose image contains `address`, null when none does.
HMODULE Sys_ModuleOfAddress(const void* address);
// A module reached by address is about to be unloaded by other means (its finaliser runs): its handle, and the
// string table kept with it, are forgotten, so that loading it again starts afresh. Loads held here keep it.
void Sys_ForgetModule(HMODULE module);

// Copies the module's full file path (the program's for a null module) into `buffer`, terminated. Returns the
// length copied; a path that does not fit is cut to size - 1 characters, and the call returns `size` and sets
// kSysErrorInsufficientBuffer.
std::uint32_t GetModuleFileNameA(HMODULE module, char* buffer, std::uint32_t size);

// Copies the text with `id` from the module's string table (the program's for a null module) into `buffer`, cut
// to size - 1 bytes and terminated, and returns the number of bytes copied. Returns 0, with an empty buffer, for
// an id the table lacks (kSysErrorResourceNotFound) or a module without a readable table
// (kSysErrorResourceDataNotFound); an empty text also gives 0, with the last error left alone.
std::int32_t LoadStringA(HMODULE module, std::uint32_t id, char* buffer, std::int32_t size);
