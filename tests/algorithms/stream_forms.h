// The algorithms that come in several forms (a portable one and one for instructions beyond the
// baseline processor) are tested once per form, each as a type of a typed suite. A form this
// processor cannot run is reported as skipped.
#pragma once

#include "engine/algorithms/adler32.h"
#include "engine/algorithms/blake3.h"
#include "engine/algorithms/crc16_fold.h"
#include "engine/algorithms/crc32c.h"
#include "engine/algorithms/ghash.h"
#include "engine/algorithms/gost.h"

#include <gtest/gtest.h>

#include <string>

namespace talvex::test {

inline bool formRuns(Crc16Form form)
{
    return crc16FormRuns(form);
}

inline bool formRuns(GHashForm form)
{
    return ghashFormRuns(form);
}

inline bool formRuns(Adler32Form form)
{
    return adler32FormRuns(form);
}

inline bool formRuns(GostStep step)
{
    return gostStepRuns(step);
}

inline bool formRuns(Blake3Form form)
{
    return blake3FormRuns(form);
}

inline bool formRuns(Crc32cForm form)
{
    return crc32cFormRuns(form);
}

inline std::string formName(Crc32cForm form)
{
    return form == Crc32cForm::Table ? "Table" : "Instruction";
}

inline std::string formName(Crc16Form form)
{
    return form == Crc16Form::Table ? "Table" : "CarrylessMultiply";
}

inline std::string formName(GHashForm form)
{
    return form == GHashForm::Portable ? "Portable" : "Avx2";
}

inline std::string formName(Adler32Form form)
{
    return form == Adler32Form::Library ? "Library" : "Avx2";
}

inline std::string formName(GostStep step)
{
    switch (step) {
    case GostStep::Plain: return "Plain";
    case GostStep::BitFieldExtract: return "BitFieldExtract";
    case GostStep::Vector: return "Vector";
    }
    return "Unknown";
}

inline std::string formName(Blake3Form form)
{
    switch (form) {
    case Blake3Form::Plain: return "Plain";
    case Blake3Form::Avx2: return "Avx2";
    case Blake3Form::Avx512: return "Avx512";
    }
    return "Unknown";
}

template <auto Form> struct FormOf {
    static constexpr auto form = Form;
};

// A stream bound to one form, for the driver that makes its own streams; it serves as the type
// of a typed suite too.
template <class Stream, auto Form> struct WithForm : Stream {
    static constexpr auto form = Form;
    WithForm() : Stream(Form) { }
};

template <class Form> class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!formRuns(Form::form)) {
            GTEST_SKIP() << "this processor lacks the instructions of this form";
        }
    }
};

struct FormNames {
    template <class Form> static std::string GetName(int /*index*/) { return formName(Form::form); }
};

using Crc16Forms = ::testing::Types<FormOf<Crc16Form::Table>, FormOf<Crc16Form::CarrylessMultiply>>;
using GHashForms = ::testing::Types<FormOf<GHashForm::Portable>, FormOf<GHashForm::Avx2>>;
using Adler32Forms = ::testing::Types<FormOf<Adler32Form::Library>, FormOf<Adler32Form::Avx2>>;

} // namespace talvex::test
