#include "core/ResourceModule.h"
#include "core/LocalizedStrings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

std::string FileName(HMODULE module) {
    std::array<char, 2048> buffer{};
    GetModuleFileNameA(module, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    return buffer.data();
}

// A module standing in for the library, with its localised resource library beside it.
class ResourceModuleChoice : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mModule, nullptr);
        DllMain(mLibrary, kProcessDetach, nullptr); // what the library chose for itself on load
    }
    void TearDown() override {
        DllMain(mModule, kProcessDetach, nullptr);
        DllMain(mLibrary, kProcessAttach, nullptr);
        FreeLibrary(mModule);
    }

    // Found through the address of one of the library's functions, so it does not depend on the
    // current choice of resource module.
    HMODULE mLibrary = Sys_ModuleOfAddress(reinterpret_cast<const void*>(&LoadLocalizedString));
    HMODULE mModule = LoadLibraryA(HALVERN_L10N_MODULE);
};

} // namespace

TEST(ResourceModule, IsNamedAfterTheFileWithoutItsModuleExtension) {
    struct Case {
        const char* file;
        const char* resource;
    };
    // Only a lower-case .so or .dll at the very end is removed. Other spellings, a version suffix
    // and a matching directory name are left alone.
    const Case cases[] = {
        {"/x/libHalvern.so", "/x/libHalvern_Resource"},
        {"C:/x/Halvern.dll", "C:/x/Halvern_Resource"},
        {"/x/HALVERN.DLL", "/x/HALVERN.DLL_Resource"},
        {"/x/libHalvern.SO", "/x/libHalvern.SO_Resource"},
        {"/x/lib.dll.d/libHalvern.so", "/x/lib.dll.d/libHalvern_Resource"},
        {"/x/libHalvern.so.1", "/x/libHalvern.so.1_Resource"},
        {"/x/halvern", "/x/halvern_Resource"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceLibraryName(c.file), c.resource) << c.file;
}

TEST(ResourceModule, WithoutAResourceLibraryTheLibraryKeepsItsOwnTexts) {
    // Chosen on load: nothing named after the test program lies beside it.
    EXPECT_EQ(GetResourceModule(), Sys_ModuleOfAddress(reinterpret_cast<const void*>(&LoadLocalizedString)));
    EXPECT_EQ(LoadLocalizedString(0, 1), "Mute");
}

TEST_F(ResourceModuleChoice, TakesTheResourceLibraryBesideTheModule) {
    EXPECT_TRUE(DllMain(mModule, kProcessAttach, nullptr));
    EXPECT_EQ(FileName(GetResourceModule()), HALVERN_L10N_RESOURCE);
    EXPECT_EQ(LoadLocalizedString(0, 1), "Stumm");
    // TearDown detaches this module once more, so a repeated detach has to be harmless.
    EXPECT_TRUE(DllMain(mModule, kProcessDetach, nullptr));
}

TEST_F(ResourceModuleChoice, AModuleWithNothingBesideItKeepsItsOwn) {
    HMODULE resource = LoadLibraryA(HALVERN_L10N_RESOURCE); // named ..._Resource.so: nothing is named after it
    DllMain(resource, kProcessAttach, nullptr);
    EXPECT_EQ(GetResourceModule(), resource);
    DllMain(resource, kProcessDetach, nullptr);
    EXPECT_TRUE(FreeLibrary(resource)) << "its own module is not released on unload";
}

TEST_F(ResourceModuleChoice, UnloadReleasesTheResourceLibrary) {
    // The test's own load keeps the library in memory after the detach, so the two FreeLibrary
    // calls at the end can count the loads that are left.
    HMODULE resource = LoadLibraryA(HALVERN_L10N_RESOURCE);
    DllMain(mModule, kProcessAttach, nullptr);
    ASSERT_EQ(GetResourceModule(), resource);
    EXPECT_TRUE(DllMain(mModule, 2, nullptr)) << "another reason does nothing";
    EXPECT_EQ(GetResourceModule(), resource);

    DllMain(mModule, kProcessDetach, nullptr);
    EXPECT_EQ(GetResourceModule(), nullptr);
    EXPECT_TRUE(FreeLibrary(resource)) << "the test's own load";
    EXPECT_FALSE(FreeLibrary(resource)) << "the library's load was released";
}
