#pragma once
#include <QObject>

// The data module: its creation handler is the last step of start-up.
class TLastModule : public QObject {
    Q_OBJECT
public:
    void RunCreateHandler() { DataModuleCreate(); }
    void DataModuleCreate();
};

extern TLastModule* LastModule;
