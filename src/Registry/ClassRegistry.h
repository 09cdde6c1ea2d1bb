#pragma once

// Registers every persistent class under its class id, in one place, in the
// order the class ids are listed for the project files. Called once by main
// and by every test before anything is read. Safe to call again.
void registerPersistentClasses();
