/*
 * Bakes one folder into another from the command line. The cache is pruned only after a successful
 * bake; exceptions become a message and a failing exit code.
 */
#include "Baker.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace VELKO::ArtBaker;
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " SVG_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try
    {
        const Cache cache(Cache::DefaultFolder());
        Bake(argv[1], argv[2], cache);
        cache.Prune();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
