#pragma once

// Registers the reader of each kind of old ZQ4 component element by the
// kind's name. Old contact forms have no reader: they leave no trace in the
// migrated pages.
void registerZq4ComponentReaders();
