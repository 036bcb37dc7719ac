/*
 * Keeps the loaded windows in one static list, in the order added; add ignores a window already
 * listed, and unloadAll's result shows whether any window refused to unload.
 */
#include "forms/FormRegistry.h"

#include "forms/Form.h"

#include <QPointer>

namespace {
QList<Form*>& forms()
{
    static QList<Form*> list;
    return list;
}
} // namespace

QList<Form*> FormRegistry::loaded()
{
    return forms();
}

bool FormRegistry::unloadAll()
{
    // Guarded pointers, so a form deleted during the sweep reads as null and is not touched again.
    QList<QPointer<Form>> snapshot;
    for (Form* form : forms())
        snapshot.append(form);
    for (qsizetype i = snapshot.size() - 1; i >= 0; --i) {
        Form* form = snapshot.at(i).data();
        if (form && form->isLoaded())
            form->unload();
    }
    return forms().isEmpty();
}

void FormRegistry::add(Form* form)
{
    if (!forms().contains(form))
        forms().append(form);
}

void FormRegistry::remove(Form* form)
{
    forms().removeAll(form);
}
