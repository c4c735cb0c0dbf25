/* Includes the C file of the README's recipe and compares what its two
 * forms build, the array sprite_dl and the function draw_sprite, with the
 * commands of the sample file named by the argument, up to the end of the
 * list. */
#include <stdio.h>

#include RECIPE_SOURCE

#define MAX_COMMANDS 256

static unsigned int word_at(const unsigned char *p)
{
    return (unsigned int)p[0] << 24 | (unsigned int)p[1] << 16 | (unsigned int)p[2] << 8 | p[3];
}

static int compare(const char *form, const Gfx *got, unsigned count, const unsigned char *bytes, unsigned size)
{
    unsigned i;
    if (count * 8 > size) {
        printf("%s form: %u commands, more than the file holds\n", form, count);
        return 1;
    }
    for (i = 0; i < count; ++i) {
        unsigned int w0 = word_at(bytes + 8 * i), w1 = word_at(bytes + 8 * i + 4);
        if (got[i].words.w0 != w0 || got[i].words.w1 != w1) {
            printf("%s form: command %u is %08X %08X, the file has %08X %08X\n", form, i, got[i].words.w0,
                   got[i].words.w1, w0, w1);
            return 1;
        }
    }
    if (count == 0 || got[count - 1].words.w0 != 0xB8000000U) {
        printf("%s form: %u commands, not ended by the end of the list\n", form, count);
        return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    static unsigned char bytes[8 * MAX_COMMANDS];
    static Gfx built[MAX_COMMANDS];
    FILE *file;
    unsigned size;
    int bad;
    if (argc != 2 || (file = fopen(argv[1], "rb")) == NULL)
        return 2;
    size = (unsigned)fread(bytes, 1, sizeof bytes, file);
    fclose(file);

    bad = compare("static", sprite_dl, sizeof sprite_dl / sizeof sprite_dl[0], bytes, size);
    bad |= compare("dynamic", built, (unsigned)(draw_sprite(built) - built), bytes, size);
    return bad;
}
