/*
 * Defines an empty class, without members or behaviour of its own.
 */
#pragma once

class Button
{
};
