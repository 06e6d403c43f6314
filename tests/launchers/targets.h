#pragma once
// Small stand-in screens registered under the names the launchers open, with the controls that
// the launchers preset. Each records what its load saw and what was done to it afterwards.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <QStringList>
#include <map>

class TargetScreen : public forms::Form {
    Q_OBJECT
public:
    explicit TargetScreen(const QString &className);

    int loads = 0;
    double drillAtLoad = -1;
    QString registerAtLoad, voucherAtLoad;
    std::map<QString, int> clicks;          // option and check box clicks by control name
    QStringList methods;                    // public methods called, in order
    QString txtdataAtMethod;
    QWidget *focusAtLoad = nullptr;         // the application's focus when the load ran

    Q_INVOKABLE void ledgerdtl();
    Q_INVOKABLE void ledgerdtlgroup();

    void Form_Load() override;

protected:
    void CreateControls() override;
};

// Registers a stand-in under the name (its shared instance is made on first touch).
void registerTarget(const QString &className);
// The stand-in made under the name, or nullptr.
TargetScreen *target(const QString &className);
// Every stand-in made so far that is loaded.
QStringList loadedTargets();
