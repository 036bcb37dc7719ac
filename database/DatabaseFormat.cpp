/*
 * Builds the database path from the program folder and FileName.
 */
#include "database/DatabaseFormat.h"

#include "platform/Environment.h"

QString DatabaseFormat::databasePath()
{
    return Environment::current().programFolder() + QLatin1Char('/') + FileName;
}
