#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_String.h"

#include <OgrePrerequisites.h>
#include <OgreVector.h>

/// One impostor of a mesh definition: a flat picture, and the sides from which it stands in for the mesh.
struct UpCloseDef {
    CKiv::STRING textureName; ///< The name of a material.
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool front = false;
    bool rear = false;
};

/// The views of one object: its entity for a near camera, an impostor for each side for a far one. It owns none of
/// them. One impostor may serve several sides; a side without one shows nothing.
class Display_Object {
public:
    Display_Object& SetTopAndBottom(Ogre::MovableObject* top, Ogre::MovableObject* bottom);
    Display_Object& SetSidesAndRear(Ogre::MovableObject* left, Ogre::MovableObject* right, Ogre::MovableObject* rear);

    Ogre::MovableObject* m_p_2d_front = nullptr;
    Ogre::MovableObject* m_p_2d_left = nullptr;
    Ogre::MovableObject* m_p_2d_right = nullptr;
    Ogre::MovableObject* m_p_2d_rear = nullptr;
    Ogre::MovableObject* m_p_2d_top = nullptr;
    Ogre::MovableObject* m_p_2d_bottom = nullptr;
    Ogre::Entity* m_p_entity3d = nullptr;
    float m_trigger_distance = 100; ///< Nearer than this, the entity is shown.
};

/// A scene node that carries one view of a Display_Object at a time. Directions point from the object to the camera.
class Tracked_Object {
public:
    /// Node and display object are borrowed.
    Tracked_Object(const CKiv::STRING& name, const CKiv::STRING& groupName, Ogre::SceneNode* node,
                   Display_Object* display);

    /// Attaches the entity while m_b_In3d is set, else the impostor for the direction.
    void ViewObject(const Ogre::Vector3& direction);

    /// Detaches the current view.
    void UnViewObject();

    /// Makes an object the current view and attaches it; null shows nothing.
    void DisplayMO(Ogre::MovableObject* mo);

    /// The impostor for a direction. Top and bottom are tested first and in the y-z plane alone, so a camera far to
    /// the side and a little above may get the top.
    Ogre::MovableObject* Get_2d_Facing(const Ogre::Vector3& direction) const;

    /// The angle whose cosine is |l1| / radius, cut to whole degrees; 180 where that is no number.
    static int GetAngleofLength(double radius, double l1);

    static Ogre::Vector3 NegateVector3(const Ogre::Vector3& v);

    CKiv::STRING m_csName;
    CKiv::STRING m_csGroupName;
    bool m_b_InScene = false;
    bool m_b_In3d = false; ///< The entity is the current view.
    Display_Object* m_p_object;
    Ogre::SceneNode* m_p_node;
    Ogre::MovableObject* m_p_current_mo = nullptr;
};

/// Shows each of its objects in the view that fits the camera's distance and direction.
class Object_Tracker {
public:
    /// Keeps a copy. The next refresh shows it, even if the camera hasn't moved.
    void AddTrackedObject(const Tracked_Object* object);

    /// Forgets the objects of a group. Their views stay attached.
    void RemoveGroup(const CKiv::STRING& csGroupName);

    /// Chooses the views for a camera position; bForceShow attaches anew also those that stay the same. Does nothing,
    /// forced or not, at the position of the last refresh. Always true.
    bool RefreshScene(const Ogre::Vector3& position, bool bForceShow);

    /// The first object of that name, or null.
    Tracked_Object* LocateTrackedObject(const CKiv::STRING& name);

    CKiv::Array<Tracked_Object> m_objs{16, 1};

private:
    static Ogre::Vector3 nowhere() { return {-1, -1, -1}; }

    Ogre::Vector3 m_last_position = nowhere();
};
