/*
 * Creates the object as a COM client does, through the class factory, and compares the number of
 * live strings before and after each test. The count is taken before the object exists and
 * compared after its release, so a string the object still held would be noticed too. Error
 * information is cleared at both ends, so one test's error does not reach the next.
 */
#pragma once
// A fresh object of the linked library for each test, and checks that the test gave back every
// string it was handed.

#include "pellucan/pellucan.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include <string>

extern "C" com::HRESULT DllGetClassObject(com::REFCLSID rclsid, com::REFIID riid, void **ppv);

class PellucanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strings = com::liveStringCount();
        com::IClassFactory *factory = nullptr;
        ASSERT_EQ(DllGetClassObject(pellucan::CLSID_clsPellucan, com::IID_IClassFactory,
                                    reinterpret_cast<void **>(&factory)), com::S_OK);
        void *object = nullptr;
        ASSERT_EQ(factory->CreateInstance(nullptr, pellucan::IID__clsPellucan, &object), com::S_OK);
        factory->Release();
        obj = static_cast<pellucan::_clsPellucan *>(object);
        com::ClearErrorInfo();
    }
    void TearDown() override
    {
        // Google Test runs TearDown even when an assertion in SetUp failed, and obj is then still
        // null.
        if (obj)
            obj->Release();
        com::ClearErrorInfo();
        EXPECT_EQ(com::liveStringCount(), m_strings) << "a string was not freed";
    }

    pellucan::_clsPellucan *obj = nullptr;

private:
    long m_strings = 0;
};

inline std::string utf8(std::u16string_view s) { return com::toUtf8(s); }
