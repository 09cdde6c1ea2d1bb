#include "ColorPickerPalette.h"

#include "ColorPickerButton.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"

void installColorPickerPalette()
{
    ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    options.useCustomPalette = true;
    // The project is looked up at each call: the palette follows the project
    // open when a picker is used.
    options.paletteGetter = [] {
        Project *project = ProjectProxyGlobal::currentProject();
        return project ? project->projectData().customPalette() : CustomPaletteDatas();
    };
    options.paletteSetter = [](const CustomPaletteDatas &palette) {
        Project *project = ProjectProxyGlobal::currentProject();
        if (!project)
            return;
        project->projectData().customPalette() = palette;
        project->setMarkedAsModified();
    };
}
