/*
 * Checks the module calls: loading and releasing by count, finding the module that holds an
 * address, asking for a file name and copying texts out of a module's string table. Failing calls
 * report through the last-error value, which the tests often reset first so that an older error
 * cannot pass for the expected one. The Sys_LoadString fixture holds one load of the resource
 * library for the length of each test.
 */
#include "platform/system/Sys_Module.h"
#include "platform/system/Sys_Error.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

std::string FileName(HMODULE module) {
    std::array<char, 2048> buffer{};
    GetModuleFileNameA(module, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    return buffer.data();
}

// Exists only for its address, which lies inside the test program and not in a library.
void SomeCodeOfTheProgram() {}

} // namespace

TEST(Sys_Module, LoadsCountAndReleases) {
    HMODULE first = LoadLibraryA(HALVERN_L10N_RESOURCE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadLibraryA(HALVERN_L10N_RESOURCE), first) << "one module, one handle";
    EXPECT_EQ(FileName(first), HALVERN_L10N_RESOURCE);
    // Two loads returned the same handle, so two releases succeed and the third finds nothing left
    // to release.
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(FreeLibrary(first));
    SetLastError(kSysErrorNone);
    EXPECT_FALSE(FreeLibrary(first)) << "no load left";
    EXPECT_EQ(GetLastError(), kSysErrorInvalidHandle);
}

TEST(Sys_Module, AModuleThatIsNotThereDoesNotLoad) {
    SetLastError(kSysErrorNone);
    EXPECT_EQ(LoadLibraryA("/nonexistent/libNothing.so"), nullptr);
    EXPECT_EQ(GetLastError(), kSysErrorModuleNotFound);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
}

TEST(Sys_Module, FindsTheModuleOfAnAddress) {
    HMODULE program = Sys_ModuleOfAddress(reinterpret_cast<const void*>(&SomeCodeOfTheProgram));
    ASSERT_NE(program, nullptr);
    // On Linux this link names the running executable, which gives an independent answer to
    // compare with.
    EXPECT_EQ(FileName(program), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(FileName(nullptr), FileName(program)) << "no module is the program";
    EXPECT_FALSE(FreeLibrary(program)) << "a module found by address holds no load";

    HMODULE loaded = LoadLibraryA(HALVERN_L10N_MODULE);
    // LoadLibraryA is itself code of the platform library, so its address leads to a third module,
    // neither the program nor the loaded one.
    HMODULE platform = Sys_ModuleOfAddress(reinterpret_cast<const void*>(&LoadLibraryA));
    EXPECT_NE(platform, program);
    EXPECT_NE(platform, loaded);
    EXPECT_TRUE(FreeLibrary(loaded));
}

TEST(Sys_Module, CutsAFileNameToTheBuffer) {
    HMODULE module = LoadLibraryA(HALVERN_L10N_MODULE);
    std::array<char, 5> buffer{};
    SetLastError(kSysErrorNone);
    // Five bytes hold four characters and the terminator. A cut name returns the buffer size, not
    // the four characters copied, and sets the error.
    EXPECT_EQ(GetModuleFileNameA(module, buffer.data(), 5), 5u);
    EXPECT_EQ(std::string(buffer.data()), std::string(HALVERN_L10N_MODULE).substr(0, 4));
    EXPECT_EQ(GetLastError(), kSysErrorInsufficientBuffer);
    FreeLibrary(module);
}

class Sys_LoadString : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(mModule, nullptr); }
    void TearDown() override { FreeLibrary(mModule); }

    // Loaded while the fixture is constructed, before SetUp checks it, and released once in
    // TearDown to balance the count.
    HMODULE mModule = LoadLibraryA(HALVERN_L10N_RESOURCE);
    std::array<char, 8> mBuffer{};
    std::int32_t Load(std::uint32_t id, std::int32_t size = 8) {
        return LoadStringA(mModule, id, mBuffer.data(), size);
    }
};

TEST_F(Sys_LoadString, CopiesATextCutToTheBuffer) {
    EXPECT_EQ(Load(1), 5);
    EXPECT_STREQ(mBuffer.data(), "Stumm");
    // A size of 4 leaves room for three characters and the terminator, and a size of 1 for the
    // terminator alone. The result counts characters without the terminator.
    EXPECT_EQ(Load(1091, 4), 3);
    EXPECT_STREQ(mBuffer.data(), "  F");
    EXPECT_EQ(Load(1, 1), 0);
    EXPECT_STREQ(mBuffer.data(), "");
}

TEST_F(Sys_LoadString, AMissingIdGivesNothingAndSaysWhy) {
    // Filling the buffer first shows that a failed load still writes a terminator at the front.
    mBuffer.fill('z');
    SetLastError(kSysErrorNone);
    EXPECT_EQ(Load(999), 0);
    EXPECT_EQ(GetLastError(), kSysErrorResourceNotFound);
    EXPECT_STREQ(mBuffer.data(), "");
}

TEST_F(Sys_LoadString, AnEmptyTextLeavesTheErrorAlone) {
    SetLastError(kSysErrorNone);
    // An empty text and a missing id both return 0, so only the last error tells them apart.
    EXPECT_EQ(Load(2002), 0);
    EXPECT_EQ(GetLastError(), kSysErrorNone);
}

TEST_F(Sys_LoadString, RefusesABufferOfNothing) {
    EXPECT_EQ(Load(1, 0), 0);
    EXPECT_EQ(GetLastError(), kSysErrorInvalidParameter);
    EXPECT_EQ(LoadStringA(mModule, 1, nullptr, 8), 0);
}

TEST_F(Sys_LoadString, AModuleWithoutATableHasNoTexts) {
    // The platform library is a valid module that carries no string table, so the error differs
    // from the one for a missing id.
    HMODULE platform = Sys_ModuleOfAddress(reinterpret_cast<const void*>(&LoadStringA));
    SetLastError(kSysErrorNone);
    EXPECT_EQ(LoadStringA(platform, 1, mBuffer.data(), 8), 0);
    EXPECT_EQ(GetLastError(), kSysErrorResourceDataNotFound);
}

TEST_F(Sys_LoadString, AnUnknownHandleIsRefused) {
    // The address of the test's own buffer is not null, but no load ever returned it as a handle.
    HMODULE bogus = reinterpret_cast<HMODULE>(&mBuffer);
    EXPECT_EQ(LoadStringA(bogus, 1, mBuffer.data(), 8), 0);
    EXPECT_EQ(GetLastError(), kSysErrorInvalidHandle);
    EXPECT_FALSE(FreeLibrary(bogus));
}
