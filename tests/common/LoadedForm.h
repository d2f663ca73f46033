#pragma once
// The loaded window of a kind, as a test finds the one the program opened.
#include "forms/Form.h"

// The first loaded window of type W; nullptr when none is loaded.
template <class W> W *loaded()
{
    for (Form *f : Form::loadedForms())
        if (auto *w = qobject_cast<W *>(f)) return w;
    return nullptr;
}
