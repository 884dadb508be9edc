#pragma once

#include <QString>

// Where the program keeps its files. By default the user's own folders; with
// --profile DIR (and on the tour's throwaway profile) everything lies under one
// folder, so two profiles can run side by side and a profile can be carried.
struct Profile
{
    QString settingsFile;        // the user defaults (INI)
    QString cacheDirectory;      // the "*.dat" cache files
    QString imageCacheDirectory; // the disk cache of downloaded pictures
    QString databaseFile;        // the local database (history, favourites, offline copies)
    // The browser engine's storage and its cache; empty: the engine's own
    // default folders. A web view's profile takes its paths from here.
    QString webStorageDirectory;
    QString webCacheDirectory;

    // The user's folders: settings in the config folder, cache files in the
    // data folder, pictures in the cache folder.
    static Profile standard();
    // Everything under `directory`.
    static Profile under(const QString &directory);
};
