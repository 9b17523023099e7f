#pragma once

// Texts that C++ makes and QML keeps on screen (a model's role, a property) do not follow a change of
// language the way QML's own qsTrId texts do: their owner makes or tells them again through these.

#include "state/provider.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>

namespace nelmo {

// Runs `remake` after every change of language for as long as `owner` lives (a load of the language
// already shown is no change).
void onLocaleChange(QObject* owner, std::function<void()> remake);
// For a list model that makes the texts of `roles` as they are read: tells its views that every row's
// `roles` read differently after a change of language.
void retellOnLocaleChange(QAbstractListModel* model, QList<int> roles);
// The name of the language shown, for a derived value that holds texts: one that reads it is made again
// after a change of language.
Provider<QString>& shownLocale();

} // namespace nelmo
