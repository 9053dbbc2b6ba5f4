/*
 * Gives the base's parseList() its way to create outcome records.
 */
#include "YVQDtoRtn.h"

YVQDtoRtn::YVQDtoRtn(QObject *parent)
    : YVQDtoObject(parent)
{}

YVQDtoRtn::~YVQDtoRtn() = default;

YVQDtoObject *YVQDtoRtn::getInstance()
{
    return new YVQDtoRtn;
}
