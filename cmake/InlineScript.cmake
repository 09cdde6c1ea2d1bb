# cmake -DTEMPLATE=<page> -DSCRIPT=<JavaScript file> -DPLACEHOLDER=<text> -DOUTPUT=<page> -P InlineScript.cmake
# Writes the page with the script's text in place of the placeholder. The
# page is a Grantlee template: a script holding template markup, or text
# that would end its script element, is refused.
file(READ "${TEMPLATE}" page)
file(READ "${SCRIPT}" script)
foreach(forbidden "{{" "{%" "{#" "</script")
    string(FIND "${script}" "${forbidden}" position)
    if(NOT position EQUAL -1)
        message(FATAL_ERROR "${SCRIPT} holds \"${forbidden}\": it cannot be inlined into ${TEMPLATE}")
    endif()
endforeach()
string(FIND "${page}" "${PLACEHOLDER}" position)
if(position EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no ${PLACEHOLDER}")
endif()
string(REPLACE "${PLACEHOLDER}" "${script}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
