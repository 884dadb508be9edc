#pragma once

class ScreenFactory;
class Services;

// Registers the shell's screens ("MainMenuVC", "UniversalWebView", "AppGalleryView").
void registerShellScreens(ScreenFactory &factory);
