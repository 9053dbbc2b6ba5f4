/*
 * Gives the base's parseList() its way to create paging records.
 */
#include "YVQDtoPage.h"

YVQDtoPage::YVQDtoPage(QObject *parent)
    : YVQDtoObject(parent)
{}

YVQDtoPage::~YVQDtoPage() = default;

YVQDtoObject *YVQDtoPage::getInstance()
{
    return new YVQDtoPage;
}
