#pragma once

// Registers the routines that run while the application object is built:
// the application identity handed to Qt (which names the settings folder),
// then the creation of the application settings object, then the removal
// of what runs killed before their end left: the folders of imports
// (ImportExtractionFolder::removeLeftovers), the archives of exports
// (ArchiveWriteRecord::removeExportLeftovers) and the writes cut short in the
// settings folder (FileUtils::removePartialWrites), each once its writer is
// gone. Call once before
// the QApplication is constructed.
void registerStartupRoutines();
