#pragma once

// Registers every persistent class under its class id, in one place, in the
// order the class ids are listed for the project files. Called once by main
// and by every model and editor test before anything is read; a site build
// needs nothing else. Safe to call again.
void registerPersistentClasses();
