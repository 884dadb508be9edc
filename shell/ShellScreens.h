#pragma once

class ScreenFactory;
class Services;

// Registers the shell's screens ("MainMenuScreen", "BrowserScreen", "AppGalleryScreen").
void registerShellScreens(ScreenFactory &factory);
