# Copies the third-party site libraries that scripts/setup unpacked from their
# npm packages (scripts/fetch-site-libs) into the staged data folder, with
# their licences. Run at build time:
#   cmake -DNPM_DIR=<checkout>/.deps/npm -DDATA_DIR=<build>/data -P StageSiteLibraries.cmake

# Pairs: file unpacked under NPM_DIR, its place under DATA_DIR.
set(site_library_files
    normalize.css/package/normalize.css    www/trvo_res/standard/css/normalize.css
    normalize.css/package/LICENSE.md       www/trvo_res/standard/css/normalize.css-LICENSE.md
    animate.css/package/animate.min.css    www/trvo_res/libs/animate/animate.min.css
    animate.css/package/LICENSE            www/trvo_res/libs/animate/animate.css-LICENSE
    wow.js/package/dist/wow.min.js         www/trvo_res/libs/animate/wow.min.js
    wow.js/package/LICENSE                 www/trvo_res/libs/animate/wow.js-LICENSE)

set(missing "")
set(sources "")
set(targets "")
while(site_library_files)
    list(POP_FRONT site_library_files source target)
    if(EXISTS "${NPM_DIR}/${source}")
        list(APPEND sources "${NPM_DIR}/${source}")
        list(APPEND targets "${DATA_DIR}/${target}")
    else()
        list(APPEND missing "${source}")
    endif()
endwhile()

if(missing)
    list(JOIN missing ", " missing_text)
    message(FATAL_ERROR "Third-party site libraries missing in ${NPM_DIR} (${missing_text}): run ./scripts/setup")
endif()

foreach(source target IN ZIP_LISTS sources targets)
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${target}" ONLY_IF_DIFFERENT)
endforeach()
