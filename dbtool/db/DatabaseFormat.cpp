/*
 * Builds the database path from the program folder and FileName.
 */
#include "dbtool/db/DatabaseFormat.h"

#include "forms/Environment.h"

QString DatabaseFormat::databasePath()
{
    return Environment::current().programFolder() + QLatin1Char('/') + FileName;
}
