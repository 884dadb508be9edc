#pragma once

#include "FakeHttpClient.h"
#include "FakeSystemServices.h"
#include "TestTranslations.h"

#include "cache/DataCache.h"
#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/Device.h"
#include "services/Localizer.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/UserDefaults.h"
#include "store/LocalStore.h"

#include <QMap>
#include <QTemporaryDir>

// Everything a screen needs, for one test: the real state services, real
// settings and cache files in a temporary folder, the built-in configuration,
// an empty localization table, and fakes of the network and the system.
// Build one per test function (or per init()) so no state leaks between tests.
class TestServices
{
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;

    // Replaces the localization table by one built from `entries` (literal →
    // text). Returns false (and logs why) when the table could not be built.
    bool setTranslations(const QMap<QString, QString> &entries);

    QTemporaryDir dir;
    Config config;
    Localizer localizer;
    FakeHttpClient http;
    UserDefaults defaults;
    DataCache cache;
    ProgressOverlay overlay;
    AlertPresenter alerts;
    MenuPresenter menus;
    Device device;
    FakeSystemServices system;
    ScreenFactory factory;
    LocalStore store;
    Services services;
    // Last, so the screens it owns go first, while every service still lives.
    Navigator navigator;
};
