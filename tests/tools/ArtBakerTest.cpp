/*
 * Bakes small SVG folders and checks the index lines, the page pixels and the files left on disk.
 * The fixture keeps art, output and cache side by side in one temporary home, so a later bake in a
 * test meets what the earlier one left. The atlas test at the end calls Pack directly with plain
 * bitmaps.
 */
#include "art_baker/Atlas.h"
#include "art_baker/Baker.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>

namespace VELKO::ArtBaker
{
namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

class ArtBakerTest : public testing::Test
{
protected:
    void Write(const std::string& file, const std::string& body) const
    {
        _home.WriteFile("art/" + file, "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>");
    }

    // Each call makes a new Cache on the same folder, so only what reached the disk carries over
    // from one bake to the next.
    std::string BakeIndex() const
    {
        Bake(_home.Folder() / "art", output, Cache(cacheFolder));
        return ReadFile(output / "index.txt").value();
    }

    static std::vector<fs::path> PicturesIn(const fs::path& folder)
    {
        std::vector<fs::path> pictures(fs::directory_iterator(folder), {});
        std::erase_if(pictures, [](const fs::path& path) { return path.extension() != ".png"; });
        return pictures;
    }

private:
    // Must stay above the two paths below: members are built in order of declaration, and both ask
    // it for its folder.
    TestHome _home;

protected:
    const fs::path output = _home.Folder() / "baked";
    const fs::path cacheFolder = _home.Folder() / "art-cache";
};

TEST_F(ArtBakerTest, ASpriteBorrowsDrawingsOfOtherFoldersWhoseIdsCollide)
{
    const auto dot = [](const std::string& x)
    {
        return "<defs><rect id='dot' x='" + x +
               "' width='5' height='5'/></defs><symbol id='s' viewBox='0 0 50 50'><use href='#dot'/></symbol>";
    };
    Write("a/a.svg", dot("10"));
    Write("b/b.svg", dot("30"));
    Write("c/c.svg", "<symbol id='both' viewBox='0 0 50 50'><use data-sprite='a/s'/><use data-sprite='b/s'/></symbol>");
    // The dots fill x 10 to 15 and 30 to 35, y 0 to 5. Three pixels of margin, clamped at the top,
    // give 7 to 38 and 0 to 8, hence the box 7 0 31 8. If one id had hidden the other, the box
    // would be narrower.
    EXPECT_THAT(BakeIndex(), HasSubstr("sprite \"c/both\" 0 0 50 50 0 0 0 0 50 50 7 0 31 8"));

    Write("c/c.svg", "<symbol id='both' viewBox='0 0 50 50'><use data-sprite='a/missing'/></symbol>");
    EXPECT_THROW(BakeIndex(), std::runtime_error);
}

TEST_F(ArtBakerTest, TrimsScalesAndRedrawsOnlyWhatUsesAChangedDefinition)
{
    const auto writeShared = [this](const std::string& color)
    {
        Write("_common.svg", "<defs><linearGradient id='paint'><stop stop-color='" + color +
                                 "'/></linearGradient>"
                                 "<rect id='box' x='20' y='30' width='10' height='20' fill='url(#paint)'/></defs>");
    };
    writeShared("red");
    Write("a/b/things.svg",
          "<symbol id='box2' viewBox='10 20 40 50' data-scale='2' data-border='1 2 3 4'><use href='#box'/></symbol>"
          "<symbol id='blank' viewBox='0 0 5 5'/>");
    // The box lies 10 units inside the viewBox each way and is drawn at scale 2, so it fills 20 to
    // 40 by 20 to 60. With the margin it starts at 17 17 and measures 26 by 46; 4 4 is the padding
    // before the first cell.
    EXPECT_THAT(BakeIndex(), HasSubstr(R"(sprite "a/b/box2" 10 20 40 50 1 2 3 4 80 100 17 17 26 46 4 4)"));
    EXPECT_EQ(Bitmap::Load(PicturesIn(output).at(0))->At(10, 10), (Pixel{255, 0, 0, 255}));

    const auto cached = PicturesIn(cacheFolder).size();
    writeShared("blue");
    BakeIndex();
    ASSERT_EQ(PicturesIn(output).size(), 1U);
    EXPECT_EQ(Bitmap::Load(PicturesIn(output).at(0))->At(10, 10), (Pixel{0, 0, 255, 255}));
    // The blank sprite uses nothing shared, so its picture is not drawn again. The cached index is
    // no .png and is not counted.
    EXPECT_EQ(PicturesIn(cacheFolder).size(), cached + 2) << "one sprite and one page";

    // The art is unchanged here, so the page has to come back from the cache.
    fs::remove_all(output);
    BakeIndex();
    EXPECT_EQ(PicturesIn(output).size(), 1U);
}

TEST_F(ArtBakerTest, BrokenFileIsAnErrorThatNamesIt)
{
    for (const char* body :
         {"<symbol id='a' viewBox='0 0 5 5'>", "<symbol id='a'/>", "<symbol viewBox='0 0 5 5'/>",
          "<symbol id='a' viewBox='0 0 5 9000'/>", "<symbol id='a' viewBox='0 0 5 5' data-border='1'/>",
          "<symbol id='a' viewBox='0 0 5 5'/><symbol id='a' viewBox='0 0 5 5'/>",
          "<symbol id='a' viewBox='0 0 5 5'><undeclared:prefix/></symbol>"})
    {
        Write("ui/broken.svg", body);
        EXPECT_THAT([this] { BakeIndex(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("ui/broken.svg")))
            << body;
    }
}

TEST(AtlasTest, NoPictureTouchesAnotherAndABigOneIsAlone)
{
    // 900,000 pixels is above the packer's limit of 640 * 640 for a shared page; the others are at
    // most 600 by 600.
    std::vector<Bitmap> pictures{Bitmap(1000, 900, {0, 0, 0, 255})};
    for (int i = 1; i < 60; ++i)
        pictures.emplace_back(1 + i * 97 % 600, 1 + i * 61 % 600, Pixel{static_cast<std::uint8_t>(i), 0, 0, 255});

    const Atlas atlas = Pack(pictures);
    EXPECT_EQ(std::ranges::count(atlas.placements, atlas.placements[0].page, &Placement::page), 1);
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        const auto& [box, page, x, y] = atlas.placements[i];
        // The red value tells whose pixel it is. Both outer corners of the 4-pixel padding must
        // repeat the picture's own edge, which fails if a neighbour was drawn over them.
        EXPECT_EQ(atlas.pages[page].At(x - 4, y - 4).r, i);
        EXPECT_EQ(atlas.pages[page].At(x + box.width + 3, y + box.height + 3).r, i);
    }
}
} // namespace
} // namespace VELKO::ArtBaker
