"""The sprites that a level's source can name."""

from art.road.sprites.blocks import BLOCKS
from art.road.sprites.hazards import HAZARDS
from art.road.sprites.machines import MACHINES
from art.road.sprites.puppets import PUPPETS
from art.road.sprites.toys import TOYS

THINGS = BLOCKS | PUPPETS | MACHINES | HAZARDS | TOYS
STAR = THINGS["star"]
