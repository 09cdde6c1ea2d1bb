# Copies the third-party site libraries into the staged data folder, with
# their licences: those that scripts/setup unpacked from their npm packages
# (scripts/fetch-site-libs) and those of the Debian packages it installed.
# Then writes the list of the files the staged data folder holds once the
# build is done (ApplicationUtils::missingDataFiles): those of the source data
# folder, the libraries and the catalogue compiled from each ".ts" file.
# Run at build time:
#   cmake -DNPM_DIR=<checkout>/.deps/npm -DDEBIAN_DIR=/usr/share -DSOURCE_DATA_DIR=<checkout>/data
#         -DDATA_DIR=<build>/data -P StageSiteLibraries.cmake

# Pairs: file unpacked under NPM_DIR, its place under DATA_DIR.
set(npm_files
    normalize.css/package/normalize.css    www/trvo_res/standard/css/normalize.css
    normalize.css/package/LICENSE.md       www/trvo_res/standard/css/normalize.css-LICENSE.md
    animate.css/package/animate.min.css    www/trvo_res/libs/animate/animate.min.css
    animate.css/package/LICENSE            www/trvo_res/libs/animate/animate.css-LICENSE
    wow.js/package/dist/wow.min.js         www/trvo_res/libs/animate/wow.min.js
    wow.js/package/LICENSE                 www/trvo_res/libs/animate/wow.js-LICENSE
    blueimp-gallery/package/js/blueimp-helper.js          www/trvo_res/libs/blueimp/js/blueimp-helper.js
    blueimp-gallery/package/js/blueimp-gallery.js         www/trvo_res/libs/blueimp/js/blueimp-gallery.js
    blueimp-gallery/package/css/blueimp-gallery.min.css   www/trvo_res/libs/blueimp/css/blueimp-gallery.min.css
    blueimp-gallery/package/LICENSE.txt                   www/trvo_res/libs/blueimp/blueimp-gallery-LICENSE.txt
    plyr/package/dist/plyr.min.js          www/trvo_res/libs/plyr/plyr.min.js
    plyr/package/dist/plyr.css             www/trvo_res/libs/plyr/plyr.css
    plyr/package/dist/plyr.svg             www/trvo_res/libs/plyr/plyr.svg
    plyr/package/LICENSE.md                www/trvo_res/libs/plyr/plyr-LICENSE.md
    tingle.js/package/dist/tingle.js       www/trvo_res/libs/dialog/tingle.js
    tingle.js/package/dist/tingle.css      www/trvo_res/libs/dialog/tingle.css
    tingle.js/package/LICENSE              www/trvo_res/libs/dialog/tingle.js-LICENSE
    vanilla-lazyload/package/dist/lazyload.min.js  www/trvo_res/libs/lazyload/lazyload.min.js
    vanilla-lazyload/package/LICENSE               www/trvo_res/libs/lazyload/vanilla-lazyload-LICENSE
    parallax-vanilla/package/dist/parallax-vanilla.js   www/trvo_res/libs/parallax/parallax-vanilla.js
    parallax-vanilla/package/dist/parallax-vanilla.css  www/trvo_res/libs/parallax/parallax-vanilla.min.css
    parallax-vanilla/package/LICENSE                    www/trvo_res/libs/parallax/parallax-vanilla-LICENSE
    cookieconsent/package/build/cookieconsent.min.js    www/trvo_res/standard/js/cookieconsent.js
    cookieconsent/package/build/cookieconsent.min.css   www/trvo_res/libs/cookieconsent/cookieconsent.min.css
    cookieconsent/package/licence                       www/trvo_res/libs/cookieconsent/cookieconsent-LICENCE)
# The icon set: its style sheet and every web font the style sheet names.
list(APPEND npm_files
    @fortawesome/fontawesome-free/package/css/all.min.css   www/trvo_res/libs/fontawesome/css/all.min.css
    @fortawesome/fontawesome-free/package/LICENSE.txt       www/trvo_res/libs/fontawesome/LICENSE.txt)
foreach(font fa-brands-400 fa-regular-400 fa-solid-900)
    foreach(extension eot svg ttf woff woff2)
        list(APPEND npm_files @fortawesome/fontawesome-free/package/webfonts/${font}.${extension}
                              www/trvo_res/libs/fontawesome/webfonts/${font}.${extension})
    endforeach()
endforeach()
# The pictures the gallery's style sheet names.
foreach(picture close error next play-pause prev video-play)
    foreach(extension png svg)
        list(APPEND npm_files blueimp-gallery/package/img/${picture}.${extension}
                              www/trvo_res/libs/blueimp/img/${picture}.${extension})
    endforeach()
endforeach()
list(APPEND npm_files blueimp-gallery/package/img/loading.gif www/trvo_res/libs/blueimp/img/loading.gif
                      blueimp-gallery/package/img/loading.svg www/trvo_res/libs/blueimp/img/loading.svg)

# The JavaScript editor of the in-place text editor (desktop only, never in a site).
list(APPEND npm_files
    tinymce/package/tinymce.min.js                   editor/libs/tinymce/tinymce.min.js
    tinymce/package/themes/silver/theme.min.js       editor/libs/tinymce/themes/silver/theme.min.js
    tinymce/package/icons/default/icons.min.js       editor/libs/tinymce/icons/default/icons.min.js
    tinymce/package/plugins/lists/plugin.min.js      editor/libs/tinymce/plugins/lists/plugin.min.js
    tinymce/package/license.txt                      editor/libs/tinymce/license.txt)

# Pairs: file of a Debian package under DEBIAN_DIR, its place under DATA_DIR.
set(debian_files
    doc/libphp-phpmailer/copyright         www/trvo_res/libs/phpmailer/PHPMailer-COPYRIGHT
    common-licenses/LGPL-2.1               www/trvo_res/libs/phpmailer/LGPL-2.1)
foreach(source Exception OAuth OAuthTokenProvider PHPMailer POP3 SMTP)
    list(APPEND debian_files php/libphp-phpmailer/src/${source}.php
                             www/trvo_res/libs/phpmailer/src/${source}.php)
endforeach()

set(missing "")
set(sources "")
set(targets "")
macro(take_pairs pairs folder)
    set(remaining ${${pairs}})
    while(remaining)
        list(POP_FRONT remaining source target)
        if(EXISTS "${folder}/${source}")
            list(APPEND sources "${folder}/${source}")
            list(APPEND targets "${DATA_DIR}/${target}")
        else()
            list(APPEND missing "${folder}/${source}")
        endif()
    endwhile()
endmacro()
take_pairs(npm_files "${NPM_DIR}")
take_pairs(debian_files "${DEBIAN_DIR}")

if(missing)
    list(JOIN missing ", " missing_text)
    message(FATAL_ERROR "Third-party site libraries missing (${missing_text}): run ./scripts/setup")
endif()

foreach(source target IN ZIP_LISTS sources targets)
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${target}" ONLY_IF_DIFFERENT)
endforeach()

set(staged "")
file(GLOB_RECURSE source_files RELATIVE "${SOURCE_DATA_DIR}" "${SOURCE_DATA_DIR}/*")
file(GLOB catalogue_sources RELATIVE "${SOURCE_DATA_DIR}" "${SOURCE_DATA_DIR}/languages/*.ts")
string(REGEX REPLACE "\\.ts(;|$)" ".qm\\1" catalogues "${catalogue_sources}")
foreach(target IN LISTS targets)
    file(RELATIVE_PATH relative "${DATA_DIR}" "${target}")
    list(APPEND staged "${relative}")
endforeach()
list(APPEND staged ${source_files} ${catalogues})
list(REMOVE_DUPLICATES staged)
list(SORT staged)
list(JOIN staged "\n" manifest)
set(manifest_path "${DATA_DIR}/data-manifest.txt")
set(former "")
if(EXISTS "${manifest_path}")
    file(READ "${manifest_path}" former)
endif()
if(NOT former STREQUAL "${manifest}\n")
    file(WRITE "${manifest_path}" "${manifest}\n")
endif()
