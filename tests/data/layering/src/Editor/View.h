/*
 * Defines an empty class that gives its includers a complete type.
 */
#pragma once

class View
{
};
